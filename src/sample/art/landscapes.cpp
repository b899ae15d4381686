/*
 * Paints outdoor scenes from far to near, letting later shapes cover the feet of earlier ones.
 * DrawLandscape lays a sky around a horizon and then runs one of five layouts picked by the
 * scene's number. DrawBalloons sets balloons above hills and chooses their hues by the kind of sky
 * it got. The layouts share pieces such as water, hills and a foreground meadow, and place
 * subjects that are drawn in units of their pen's scale. Random values are drawn in code order, so
 * moving one such call alters what follows it.
 */
#include <cmath>

#include "sample/art/families.h"
#include "sample/art/motifs.h"

namespace tessaly::sample {
namespace {

/// Rings of light around the sun or the moon, and clouds or stars. Says whether its colours are
/// warm.
bool Sky(Scene& scene, double horizon, double sunX) {
  // Structured bindings go by position, so these names hold just as long as Palette declares its
  // hues in this order.
  const auto& [rose, coral, gold, leaf, water, violet] = scene.palette;
  const int hour = scene.random.Below(4);
  const std::array<Rgb, 6> skies[] = {
      {gold.pale, gold.light, coral.light, rose.light, violet.light, violet.mid},
      {kCream, gold.pale, water.pale, water.light, water.mid, water.light},
      {gold.light, coral.light, coral.mid, rose.mid, rose.deep, violet.deep},
      {water.pale, water.light, violet.light, violet.mid, violet.deep, violet.dark}};
  const bool night = hour == 3;
  const Point sun{sunX, horizon - (scene.tall() ? 420 : 230)};
  const double step = scene.tall() ? 125 : 92;
  scene.Background(skies[hour].back());
  // The outermost ring goes first. A sky lists six colours for eight rings, so rings 6 and 7 reuse
  // entries 4 and 5. The background has entry 5 as well, and the last ring melts into it.
  for (int ring = 7; ring >= 0; --ring) {
    const double radius = 175 + step * ring;
    scene.pen.Shape(hour % 2 ? Scallops(sun, radius, 14 + 5 * ring) : Circle(sun, radius),
                    skies[hour][ring < 6 ? ring : 4 + ring % 2]);
  }
  if (night) {
    // The cream disc is shifted by about 47 and reaches beyond the gold one, so it relies on the
    // first Shape to trim it. A gold crescent remains.
    scene.pen.Shape(Circle(sun, 100), gold.light).Shape(Circle(sun + Point(42, -22), 80), kCream);
  } else {
    Sun(scene.pen.At(sun, 135), gold, coral);
  }
  for (const Cell& cell : Cells(scene, night ? 160 : 290)) {
    // Keeps stars and clouds at least 150 above the horizon and clear of the sun or moon. A
    // skipped cell draws no random numbers in this loop, so the position of the sun affects later
    // draws.
    if (cell.centre.imag() > horizon - 150 || std::abs(cell.centre - sun) < 215) continue;
    const Pen at = scene.pen.At(cell.centre, scene.random.Between(0.8, 1.2));
    if (night)
      at.Shape(Star({}, 26, 13, 5), gold.light);
    else
      Cloud(at.At({}, 105).Mirrored(scene.random.Chance(0.5)), kCream);
  }
  // Hours 0 and 2, with plain circles for rings, count as warm; 1 and 3, with scalloped rings, do
  // not.
  return hour % 2 == 0;
}

void Mountain(const Pen& pen, const Hue& rock) {
  // Two splines that meet at the peak keep it sharp, where a single one would round it. The foot
  // lies 0.4 below the horizon, for the land or water painted later to cover.
  const Pen face = pen.Shape(Splines({{{-1.5, 0.4}, {-0.7, -0.33}, {-0.35, -0.62}, {0, -1}},
                                      {{0, -1}, {0.3, -0.7}, {0.75, -0.3}, {1.5, 0.4}}}),
                             rock.light);
  const Path snow = {{-0.6, -0.5}, {-0.3, -0.54}, {-0.2, -0.64}, {-0.08, -0.5}, {0.06, -0.62},
                     {0.2, -0.5},  {0.27, -0.61}, {0.6, -0.5},   {0, -1.5}};
  face.Shape({{-0.2, -0.7}, {-0.42, -0.25}, {-0.36, -0.1}, {-0.7, 0.4}, {0.4, 0.4}}, rock.mid);
  face.Shape(snow, kCream);
  const Pen shade = face.Shape(
      {{0, -1.02}, {-0.06, -0.76}, {0.08, -0.45}, {-0.04, -0.2}, {0.2, 0.4}, {2, 0.4}, {1, -1}},
      rock.deep);
  shade.Shape({{0.26, -0.66}, {0.4, -0.25}, {0.62, -0.05}, {0.7, 0.4}, {2, 0.4}, {1, -0.8}},
              rock.dark);
  // The same snow outline as on the lit face, now in a rock tint, so that its edge runs on
  // unbroken into the shade.
  shade.Shape(snow, rock.pale);
}

void Mountains(Scene& scene, double horizon) {
  const double shift = scene.random.Between(-90, 90);
  // The middle peak comes last, in front of the others, and is 50 larger: 220 to 270 against 170
  // to 220.
  for (const double x : {-340, 350, 0}) {
    Mountain(scene.pen.At({x + shift, horizon}, scene.random.Between(170, 220) + (x ? 0 : 50)),
             scene.palette.violet);
  }
}

void Tree(const Pen& pen, const Hue& crown, Rgb trunk) {
  pen.Shape(Scallops({0, -0.62}, 0.38, 9), crown.mid)
      .Shape(Scallops({-0.08, -0.72}, 0.3, 7), crown.light);
  // Half an outline, which Symmetric completes: up the trunk, out along a branch and down into the
  // fork.
  pen.Shape(Symmetric({{0.06, 0}, {0.04, -0.33}, {0.17, -0.5}, {0.12, -0.54}, {0, -0.43}}), trunk);
}

void Cottage(const Pen& pen, const Palette& palette, const Hue& roof) {
  pen.Shape(Box({0.36, -1.05}, {0.52, -0.7}), palette.coral.deep);
  pen.Shape(Box({0, -0.55}, {0.85, 0}), palette.gold.pale);
  // Covers the foot of the chimney and the top of the wall, so both have to come before it.
  const Pen tiles = pen.Shape({{-0.35, -0.95}, {0.65, -0.95}, {0.97, -0.48}, {0, -0.48}}, roof.mid);
  tiles.Shape(Box({-1, -0.79}, {1, -0.63}), roof.deep);
  pen.Shape({{-0.72, 0}, {-0.72, -0.52}, {-0.35, -0.92}, {0.02, -0.52}, {0.02, 0}}, kCream);
  pen.At({-0.35, 0})
      .Shape(Symmetric({{0, -1.03}, {0.5, -0.5}, {0.41, -0.42}, {0, -0.86}}), roof.dark);
  pen.Shape(Joined({{-0.22, 0}, {-0.48, 0}}, Bow({-0.48, -0.26}, {-0.22, -0.26}, 0.5)),
            palette.water.deep);
  pen.Shape(Circle({-0.35, -0.6}, 0.085), palette.gold.mid);
  for (const double x : {0.16, 0.52})
    pen.Shape(RoundedBox({x, -0.37}, {x + 0.2, -0.14}, 0.03), palette.gold.mid);
}

void Sailboat(const Pen& pen, const Hue& sail, const Hue& hull) {
  const Pen main = pen.Shape(Joined(Bow({0.02, -1}, {0.52, -0.17}, 0.1), {{0.02, -0.17}}), kCream);
  // The stripes are wider than the sail and rely on `main` to cut them to its shape.
  for (const double y : {-0.8, -0.48}) main.Shape(Box({-1, y}, {1, y + 0.16}), sail.mid);
  pen.Shape(Joined(Bow({-0.48, -0.17}, {-0.03, -0.9}, 0.1), {{-0.03, -0.17}}), sail.light);
  pen.Shape({{0, -1.16}, {0.22, -1.08}, {0, -1}}, hull.mid);
  pen.Line({{0, -1.1}, {0, 0}});
  // Painted after the mast, whose lower end it hides.
  pen.Shape(Symmetric(Spline({{0.6, -0.11}, {0.5, 0.06}, {0.34, 0.16}})), hull.deep)
      .Shape(Box({-1, -0.2}, {1, -0.03}), kCream);
}

/// Rolling fields from `top` to the bottom of the canvas, with trees and perhaps a cottage.
void Hills(Scene& scene, double top, bool settled) {
  const Palette& palette = scene.palette;
  // Even a shallow space gets two hills: a height of 170 divides to 1, which is raised to 2.
  // Without a second hill there would be no place for the cottage, which stands on hill 1.
  const int count = std::max(2, int((scene.bottom - top) / 135));
  const Hue crops[] = {palette.leaf,   palette.gold, palette.leaf,
                       palette.violet, palette.leaf, palette.coral};
  const double firstPhase = scene.random.Between(0, kTurn);
  for (int i = 0; i < count; ++i) {
    const double y = std::lerp(top, scene.bottom, double(i) / count);
    const Path outline = Wave(scene, y, 42, 1150, firstPhase + 2.7 * i);
    const Hue& crop = crops[i % std::size(crops)];
    const Pen hill = scene.pen.Shape(outline, i ? crop.mid : crop.light);
    const double lean = i % 2 ? 1 : -1;
    // Hill 0 stays plain. Furrows start 130 units apart and are 65 wide, so stripes and gaps
    // match. A stripe runs down one curve and back up the next, reversed. It starts 60 above `y`,
    // past a crest that rises by 42, and `hill` trims the excess.
    for (int row = -6; row <= 6 && i > 0; ++row) {
      const auto furrow = [&](double x) {
        // The factors 1.25 and 1.6 spread the furrows as they come nearer: with a lean of 1, x =
        // 100 moves to 215 and then to 290.
        return Spline(
            {{x, y - 60}, {1.25 * x + 90 * lean, y + 60}, {1.6 * x + 130 * lean, y + 330}});
      };
      const Path back = furrow(130 * row + 65);
      hill.Shape(Joined(furrow(130 * row), {back.rbegin(), back.rend()}),
                 i % 2 ? crop.light : crop.deep);
    }

    const auto standing = [&](double x, double size) {
      // Repeats the amplitude, wavelength and phase given to Wave above, so that trees and cottage
      // follow the slope; change both together. The extra 26 sets their feet a little below the
      // crest line.
      const double ground = y + 42 * std::sin(kTurn * x / 1150 + firstPhase + 2.7 * i);
      return scene.pen.At({x, ground + 26}, size * (1 + 0.14 * i));
    };
    Pine(standing(lean * 430, 175), palette.leaf, palette.coral.dark);
    if (settled && i == 1)
      Cottage(standing(-lean * scene.random.Between(60, 250), 125), palette, palette.rose);
    // Trees go on hills 0 and 2, at x = -300 and 120, and leave hill 1 to the cottage.
    if (i != 1 && i < 3)
      Tree(standing(lean * (i ? -120 : 300), 150), scene.hue(i), palette.coral.dark);
  }
}

void Water(Scene& scene, double top, double bottom) {
  const Hue& water = scene.palette.water;
  const Rgb shades[] = {water.pale, water.light, water.mid, water.light, water.mid, water.deep};
  double y = top;
  // Bands get deeper towards the viewer, by 38, 44, 50 and so on, and their waves get higher. The
  // first has amplitude 0, which gives a straight horizon or shoreline.
  for (int i = 0; y < bottom; y += 38 + 6 * i++) {
    scene.pen.Shape(Wave(scene, y, i ? 6 + i : 0, 190 + 25 * i, 2.2 * i),
                    shades[i % std::size(shades)]);
  }
}

void Meadow(Scene& scene) {
  // The inner posies go first, so the larger outer ones lie in front. Adding the two conditions
  // gives 0 and 1 for the inner pair and 1 and 2 for the outer.
  for (const double x : {-250, 250, -430, 430}) {
    const bool outer = std::abs(x) > 300;
    Posy(scene, scene.pen.At({x, scene.bottom - (outer ? 60 : 25)}, outer ? 95 : 68),
         outer + (x > 0));
  }
}

void Valley(Scene& scene, double horizon) {
  Mountains(scene, horizon);
  Hills(scene, horizon + 10, true);
  Meadow(scene);
}

void Lake(Scene& scene, double horizon) {
  const Palette& palette = scene.palette;
  Mountains(scene, horizon);
  Water(scene, horizon, scene.bottom);
  const Pen pen = scene.pen.Mirrored(scene.random.Chance(0.5));
  pen.Shape(Ellipse({-480, horizon + 130}, 330, 70), palette.leaf.light);
  // The pine at -350 comes last and stands 30 lower, in front of the others. Sizes follow from x:
  // 177 at -260, 258 at -440 and 217.5 at -350.
  for (const double x : {-260, -440, -350}) {
    Pine(pen.At({x, horizon + 130 + (x == -350) * 30}, 60 - x * 0.45), palette.leaf,
         palette.coral.dark);
  }
  Sailboat(pen.At({150, std::lerp(horizon, scene.bottom, 0.48)}, scene.tall() ? 400 : 270),
           palette.rose, palette.coral);
  scene.pen.Shape(Wave(scene, scene.bottom - 80, 25, 1000, kPi / 2), palette.leaf.deep);
  Meadow(scene);
}

void Lighthouse(Scene& scene, double horizon) {
  const Palette& palette = scene.palette;
  const Pen pen = scene.pen.Mirrored(scene.random.Chance(0.5));
  Water(scene, horizon + 40, scene.bottom);
  Sailboat(pen.At({270, horizon + 170}, 215), scene.hue(0), palette.coral);

  const Pen site = pen.At({-230, horizon + (scene.tall() ? 330 : 200)}, scene.tall() ? 800 : 560);
  site.Shape(Blob({{-0.6, 0.15}, {-0.4, -0.04}, {0, -0.08}, {0.3, 0}, {0.42, 0.16}, {0, 0.2}}),
             palette.leaf.mid);
  const Pen tower = site.Shape(Symmetric({{0.14, 0}, {0.085, -0.68}}), kCream);
  // Slanted stripes, wider than the tower, which trims them at both sides.
  for (const double y : {-0.58, -0.35, -0.12}) {
    tower.Shape({{-0.2, y + 0.03}, {0.2, y - 0.05}, {0.2, y + 0.07}, {-0.2, y + 0.15}},
                palette.rose.mid);
  }
  site.Shape(RoundedBox({-0.04, -0.13}, {0.04, 0}, 0.02), palette.violet.dark);
  // The lamp's box runs down to the ground, but chaining it to the lantern keeps it within the
  // glass.
  site.Shape(Box({-0.075, -0.83}, {0.075, -0.7}), palette.gold.light)
      .Shape(Box({-0.028, -1}, {0.028, 0}), palette.gold.mid);
  site.Shape(RoundedBox({-0.125, -0.715}, {0.125, -0.67}, 0.015), palette.violet.dark);
  site.Shape(Circle({0, -0.945}, 0.022), palette.gold.mid);
  site.Shape(Bow({-0.1, -0.83}, {0.1, -0.83}, 0.48), palette.rose.deep);
  for (int i = 0; i < 6; ++i) {
    site.Shape(Ellipse({0.17 * i - 0.48, 0.17 - 0.025 * (i % 2)}, 0.115, 0.07),
               i % 2 ? palette.violet.light : palette.violet.mid);
  }

  const Hue& water = palette.water;
  for (int row = 0; row < 3; ++row) {
    // Discs of radius 108 stand 180 apart and so overlap, with the middle row shifted by half a
    // step. Each row covers the lower part of the one above, which leaves a pattern like fish
    // scales.
    for (double x = -560 + 90 * (row % 2); x < 620; x += 180) {
      const Pen swell = scene.pen.At({x, scene.bottom - 75 + 55 * row}, 108);
      swell.Shape(Circle({}, 1), kCream);
      swell.Shape(Circle({}, 0.8), row % 2 ? water.mid : water.deep);
      swell.Shape(Circle({}, 0.55), water.light);
    }
  }
}

void TownHouse(Scene& scene, const Pen& pen, int floors, const Hue& wall) {
  const Palette& palette = scene.palette;
  // The windows below rise by the same 0.52 per floor, so the eaves stay 0.48 above the foot of
  // the top row: with two floors, -1.66 against -1.18.
  const double eaves = -0.62 - 0.52 * floors;
  // Right halves of three roofs, from the eaves up. The second is made of two splines to keep a
  // corner where they meet. The third ends at 0.4 instead of 0, so mirroring it gives a flat top.
  const std::vector<Path> gables[] = {
      {{{0.56, 0}, {0, -0.72}}},
      {{{0.5, 0}, {0.34, -0.12}, {0.27, -0.42}}, {{0.27, -0.42}, {0.17, -0.6}, {0, -0.66}}},
      {{{0.56, 0}, {0.4, -0.55}}}};
  const Pen roof =
      pen.At({0, eaves}).Shape(Symmetric(Splines(gables[scene.random.Below(3)])), wall.deep);
  roof.Shape(Circle({0, -0.26}, 0.12), palette.gold.light);
  pen.Shape(Box({-0.5, eaves}, {0.5, 0}), wall.light);
  // Hides the seam between roof and wall.
  pen.Shape(RoundedBox({-0.55, eaves - 0.04}, {0.55, eaves + 0.04}, 0.03), kCream);
  const auto arch = [](Point foot, double half, double height) {
    return Joined(Bow(foot + Point(-half, -height), foot + Point(half, -height), 0.5),
                  {foot + half, foot - half});
  };
  for (int floor = 0; floor < floors; ++floor) {
    for (const Pen& side : pen.BothSides()) {
      const Pen window = side.At({0.23, -0.66 - 0.52 * floor});
      window.Shape(arch({}, 0.125, 0.22), palette.gold.mid)
          .Shape(Box({-1, -0.16}, {1, -1}), palette.gold.pale);
      window.Shape(Box({-0.16, 0}, {0.16, 0.07}), wall.deep);
    }
  }
  pen.Shape(arch({-0.2, 0}, 0.15, 0.3), wall.dark);
  pen.Shape(Circle({0.23, -0.3}, 0.13), kCream);
}

void Town(Scene& scene, double horizon) {
  const double quay = horizon + (scene.tall() ? 330 : 280);
  scene.pen.Shape(Wave(scene, horizon + 80, 30, 800, 0), scene.palette.leaf.light);
  // Walls are one unit of 190 wide and the houses stand 190 apart, so they touch. Houses 1 and 3
  // come last, and their wider cornices lie over the neighbours.
  for (const int i : {0, 2, 4, 1, 3}) {
    // Heights alternate: for an even scene number the houses have 1, 2, 1, 2 and 1 floors from
    // left to right, and one more in tall scenes.
    TownHouse(scene, scene.pen.At(Point(190 * (i - 2), quay), 190),
              1 + (i + scene.number) % 2 + scene.tall(), scene.hue(i));
  }
  const Hue& stone = scene.palette.violet;
  for (int i = -6; i < 6; ++i) {
    scene.pen.Shape(Box(Point(86 * i, quay), Point(86 * i + 86, quay + 60)),
                    i % 2 ? stone.pale : stone.light);
  }
  // Starts 12 above the lower edge of the quay stones and covers it.
  Water(scene, quay + 48, scene.bottom);
  if (scene.tall())
    Sailboat(scene.pen.At({120, scene.bottom - 190}, 330), scene.hue(0), scene.palette.coral);
  Meadow(scene);
}

void Toadstool(const Pen& pen, const Palette& palette, const Hue& hue) {
  const Pen gills = pen.Shape(Ellipse({0, -0.53}, 0.54, 0.1), palette.gold.light);
  // Twelve wedges spread from a point above the middle of the ellipse, which trims them to gills.
  // The cap painted later covers their upper part.
  for (const Pen& at : gills.At({0, -0.62}).Around(12))
    at.Shape({{}, Polar(1, -0.13), Polar(1, 0.13)}, palette.gold.pale);
  pen.Shape(Symmetric(Spline({{0.17, -0.6}, {0.22, -0.32}, {0.27, -0.08}, {0.2, 0}})), kCream);
  const Pen cap = pen.Shape(
      Symmetric(Spline(
          {{0, -1}, {0.26, -0.94}, {0.48, -0.74}, {0.59, -0.54}, {0.45, -0.53}, {0, -0.58}})),
      hue.mid);
  for (const Point spot : Path{{-0.4, -0.67},
                               {-0.2, -0.85},
                               {-0.08, -0.68},
                               {0.08, -0.92},
                               {0.2, -0.73},
                               {0.45, -0.7}}) {
    cap.Shape(Ellipse(spot, 0.08, 0.06), kCream);
  }
  // Small toadstools end here. Of the three in the picture, the one at 640 or 780 goes on to get a
  // door and a window.
  if (pen.scale() < 400) return;
  const Pen door = pen.Shape(Joined(Bow({-0.1, -0.17}, {0.1, -0.17}, 0.5), {{0.1, 0}, {-0.1, 0}}),
                             palette.water.mid);
  door.Shape(Box({-0.033, -1}, {0.033, 1}), palette.water.deep);
  pen.Shape(Circle({0, -0.41}, 0.08), palette.coral.deep);
  // Four squares, turned about the centre, fill one quadrant each and are trimmed by the round
  // window.
  for (const Pen& pane : pen.Shape(Circle({0, -0.41}, 0.056), kCream).At({0, -0.41}).Around(4)) {
    pane.Shape(Box({}, {1, 1}), palette.gold.mid);
  }
}

void Toadstools(Scene& scene, double horizon) {
  const Palette& palette = scene.palette;
  const Pen pen = scene.pen.Mirrored(scene.random.Chance(0.5));
  Hills(scene, horizon + 150, false);
  Toadstool(pen.At({-30, horizon + 390}, scene.tall() ? 780 : 640, -0.03), palette, palette.rose);
  Toadstool(pen.At({300, horizon + 450}, 260, 0.12), palette, palette.violet);
  Toadstool(pen.At({-310, horizon + 450}, 200, -0.15), palette, palette.coral);
  Meadow(scene);
}

}  // namespace

void Pine(const Pen& pen, const Hue& needles, Rgb trunk) {
  pen.Shape(Box({-0.05, -0.25}, {0.05, 0}), trunk);
  // Tiers go from bottom to top, each overlapping the one below. They narrow from 0.33 to 0.19,
  // and their tips at -0.63, -0.815 and -1 make the tree one unit tall.
  for (int tier = 0; tier < 3; ++tier) {
    const double width = 0.33 - 0.07 * tier, base = -0.17 - 0.22 * tier;
    const Point top(0, base - 0.46 + 0.035 * tier);
    const Path outline =
        Joined(Joined(Bow(top, {width, base}, -0.06), Bow({width, base}, {-width, base}, 0.08)),
               Bow({-width, base}, top, -0.06));
    // The box shades the right half; it reaches past the tier and relies on the chained Shape to
    // trim it.
    pen.Shape(outline, needles.deep).Shape(Box({0, 0}, {1, -2}), needles.dark);
  }
}

void Balloon(Scene& scene, const Pen& pen, int hue) {
  const Path half = Spline({{0, -1},
                            {0.12, -0.992},
                            {0.48, -0.84},
                            {0.72, -0.42},
                            {0.62, 0.04},
                            {0.33, 0.4},
                            {0.17, 0.6}});
  const Hue &first = scene.hue(hue), &second = scene.hue(hue + 1);
  // Detail follows scale: two stripes up to 110, three and a belt up to 200, and beyond that four,
  // with dots on the belt.
  const int gores = pen.scale() > 200 ? 4 : pen.scale() > 110 ? 3 : 2;
  const auto stripes = [&](const Pen& on, Rgb even, Rgb odd) {
    for (int gore = gores; gore > 0; --gore) {
      // Nested copies of the outline, widest first. The outermost, at 1.2, overshoots and is
      // trimmed by `on`. The sine crowds the others towards the rim, as on a round body: with four
      // gores they measure about 0.82, 0.54 and 0.19.
      const double width =
          gore == gores ? 1.2 : std::sin((gore - 0.5) / (gores - 0.5) * 1.25) / std::sin(1.25);
      on.Shape(Symmetric(
                   Mapped(half, [&](Point p) { return Point(p.real() * width, p.imag() * 1.02); })),
               gore % 2 ? odd : even);
    }
  };
  const Pen envelope = pen.Shape(Symmetric(half), first.mid);
  stripes(envelope, first.mid, first.pale);
  if (gores > 2) {
    // The belt's outline runs along the top from left to right and comes back along the hem in
    // eight scallops. The hem rises from -0.16 in the middle to about -0.26 at 0.8, so the belt
    // seems to curve round the envelope.
    Path belt = Bow({-0.8, -0.58}, {0.8, -0.58}, -0.06);
    for (int i = 4; i > -4; --i) {
      const auto hem = [](double x) { return Point(x, -0.16 - 0.16 * x * x); };
      belt = Joined(belt, Bow(hem(0.2 * i), hem(0.2 * (i - 1)), 0.4));
    }
    const Pen band = envelope.Shape(belt, second.deep);
    band.Shape(Joined(Bow({-0.8, -0.37}, {0.8, -0.37}, -0.06), {{0, -2}}), second.light);
    for (int i = -3; i <= 3 && gores > 3; ++i) {
      band.Shape(Circle({0.2 * i, -0.38 - 0.006 * i * i}, 0.055), scene.hue(hue + 2).mid);
    }
  }
  for (const Pen& side : pen.BothSides()) side.Line({{0.16, 0.62}, {0.12, 0.82}});
  pen.Shape(RoundedBox({-0.2, 0.55}, {0.2, 0.65}, 0.04), second.deep);
  pen.Shape(RoundedBox({-0.14, 0.8}, {0.14, 1.02}, 0.05), scene.palette.gold.deep);
  if (gores > 2)
    pen.Shape(RoundedBox({-0.17, 0.78}, {0.17, 0.86}, 0.035), scene.palette.coral.dark);
}

void DrawLandscape(Scene& scene) {
  // Numbers cycle through the five. Town gets 3, 8, 13 and so on, whose parity alternates, so its
  // high and low houses swap places from one to the next.
  constexpr std::array kLayouts = {Valley, Lake, Lighthouse, Town, Toadstools};
  const double horizon = scene.tall() ? 120 : 10;
  Sky(scene, horizon, scene.random.Between(-300, 300));
  kLayouts[scene.number % kLayouts.size()](scene, horizon);
}

void DrawBalloons(Scene& scene) {
  const double horizon = scene.bottom - (scene.tall() ? 330 : 170);
  const Palette& palette = scene.palette;
  // The hues contrast with the sky: water and leaf against a warm one, rose and coral against the
  // others. They must be set before Hills and Balloon ask for them by index.
  if (Sky(scene, horizon, scene.number % 2 ? -330 : 330)) {
    scene.hues = {palette.water, palette.gold, palette.leaf, palette.water, palette.violet};
  } else {
    scene.hues = {palette.rose, palette.gold, palette.coral, palette.rose, palette.violet};
  }
  Hills(scene, horizon, false);
  // Odd numbers mirror the balloons and, above, move the sun to the left, so the arrangement flips
  // as a whole.
  const Pen pen = scene.pen.Mirrored(scene.number % 2);
  const double top = -scene.bottom;
  Balloon(scene, pen.At({350, top + 200}, 150, 0.08), 2);
  Balloon(scene, pen.At({-390, top + 420}, 100, -0.08), 3);
  if (scene.tall()) Balloon(scene, pen.At({-120, top + 290}, 215, -0.06), 1);
  // The largest balloon comes last, in front of the others.
  Balloon(scene, pen.At({-40, scene.tall() ? -20.0 : -110.0}, scene.tall() ? 450 : 350, 0.04), 0);
}

}  // namespace tessaly::sample
