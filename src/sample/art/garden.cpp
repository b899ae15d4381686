/*
 * Composes pictures of flowers and butterflies by layering shapes from back to front. Three of the
 * flower layouts gather a list of circular spots and hand it to Blooms once the leaves are down;
 * the pond places its lotuses itself. The scene's number chooses the layout, and scene.random
 * varies sizes, places and details. Random values are drawn in code order, so a call added, moved
 * or skipped changes what comes after it. Butterfly also serves other pictures and shows less
 * detail at small scales.
 */
#include <algorithm>
#include <cmath>

#include "sample/art/families.h"
#include "sample/art/motifs.h"

namespace tessaly::sample {
namespace {

/// Circles that just overlap, the largest first, at places that `propose` suggests.
std::vector<Spot> Pack(double largest, double smallest, const std::function<Point()>& propose) {
  std::vector<Spot> spots;
  // A fixed number of tries bounds the work, so the count of circles depends on the proposals. The
  // first one is accepted in any case, as the list is still empty.
  constexpr int kTries = 900;
  for (int i = 0; i < kTries; ++i) {
    // The square root makes the radius shrink fast at first: after a quarter of the tries it is
    // halfway down, at 160 for a bed that runs from 215 to 105. Few tries go to big circles and
    // many to small ones that fit the gaps.
    const Spot spot{propose(), std::lerp(largest, smallest, std::sqrt(double(i) / kTries))};
    const auto crowds = [&](const Spot& other) {
      // Lets two circles overlap by up to 7% of their summed radii: a pair of radius 100 may come
      // as near as 186.
      return std::abs(spot.centre - other.centre) < 0.93 * (spot.radius + other.radius);
    };
    if (std::ranges::none_of(spots, crowds)) spots.push_back(spot);
  }
  return spots;
}

// Counting `kind` up from 0 yields leaf, sprig, leaf, berries, and then starts again.
void Greenery(Scene& scene, const Pen& pen, int kind) {
  if (kind % 4 == 1) {
    Sprig(pen.At({}, 1.15), scene.palette.leaf);
  } else if (kind % 4 == 3) {
    Berries(pen, scene.hue(1));
  } else {
    Leaf(pen, scene.palette.leaf, 0.22);
  }
}

void FlowerBed(Scene& scene) {
  scene.Background(scene.number % 2 ? scene.night() : scene.hue(4).pale);
  const auto spots = Pack(215, 105, [&] {
    // Braces fix the order of the two random draws, x before y; parentheses would leave it to the
    // compiler.
    return Point{scene.random.Between(-0.9, 0.9) * scene.right,
                 scene.random.Between(-0.92, 0.92) * scene.bottom};
  });
  // The leaves of all spots go down before any bloom, so none covers a neighbour's flower.
  // Starting at 50 - radius tucks the foot of a leaf 50 units inside the rim: for a radius of 150
  // it sits 100 from the centre.
  for (const Spot& spot : spots) {
    for (const Pen& at : scene.pen.At(spot.centre).Around(3, scene.random.Between(0, 1))) {
      Leaf(at.At({0, 50 - spot.radius}, 190), scene.palette.leaf);
    }
  }
  Blooms(scene, spots, scene.pen);
}

// The origin is the middle of the foot and the rim lies at -1. Patterns painted with `vase` rely
// on it to trim them to the outline. The foot plate uses `pen` instead, because its half width of
// 0.29 exceeds the base's 0.22.
void Vase(Scene& scene, const Pen& pen) {
  const Hue& glaze = scene.hue(3);
  const double belly = scene.random.Between(0.42, 0.55);
  const Pen vase = pen.Shape(
      Symmetric(
          Spline({{0.36, -1}, {0.25, -0.82}, {belly, -0.48}, {belly * 0.88, -0.2}, {0.22, 0}})),
      glaze.mid);
  vase.Shape(Ellipse({0, -0.9}, 1.1, 0.76), glaze.pale);
  Scales(vase, {{-0.6, -0.56}, {0.6, -0.3}}, 0.09, {glaze.deep, scene.hue(0).light, glaze.light});
  vase.Shape(Ellipse({0, -1}, 0.9, 0.44), scene.palette.gold.mid);
  vase.Shape(Ellipse({0, -1}, 0.9, 0.37), glaze.mid);
  pen.Shape(RoundedBox({-0.29, -0.03}, {0.29, 0.04}, 0.03), scene.palette.gold.mid);
}

void Bouquet(Scene& scene) {
  const Hue& wall = scene.hue(4);
  const double stretch = scene.tall() ? 1.75 : 1;
  const Point centre(0, scene.tall() ? -230 : -120);
  const double table = scene.tall() ? 700 : 370;
  Halo(scene, centre, wall);
  Tablecloth(scene, table, scene.hue(1));
  // `out` places a stem on an ellipse and 0.35 * i turns it to match, up to 2.1 radians to either
  // side. Mirroring the negative half and passing the absolute value makes both sides alike.
  for (int i = -6; i <= 6; ++i) {
    const Point out = Polar(1, 0.35 * i);
    Greenery(
        scene,
        scene.pen.At(centre + Point(235 * out.real(), 150 * stretch * out.imag()), 225, 0.35 * i)
            .Mirrored(i < 0),
        std::abs(i));
  }
  Vase(scene, scene.pen.At({0, table + 85 * stretch}, scene.tall() ? 700 : 380));
  scene.pen.Shape(Ellipse(centre, 250, 170 * stretch), scene.palette.leaf.dark);
  const double turn = scene.random.Between(0, 1);
  const int count = scene.tall() ? 9 : 7;
  std::vector<Spot> spots;
  if (scene.tall())
    spots = {{centre + Point(20, 120), 150}, {centre - Point(20, 120), 135}};
  else
    spots = {{centre, 140}};
  // `turn` slides the whole ring by up to one step. In tall scenes the radii grow by 1.75 to the
  // power 0.3, about 1.18, which is less than the ring's height does, and two flowers instead of
  // one fill the middle.
  for (int i = 0; i < count; ++i) {
    const Point out = Polar(1, (i + turn) * kTurn / count);
    spots.push_back({centre + Point(235 * out.real(), 175 * stretch * out.imag()),
                     scene.random.Between(92, 118) * std::pow(stretch, 0.3)});
  }
  Blooms(scene, spots, scene.pen);
}

void Wreath(Scene& scene) {
  constexpr double kRadius = 335;
  constexpr int kFlowers = 10;
  Rays(scene, {}, 15, scene.hue(4).pale, scene.hue(4).light);
  if (scene.tall()) {
    for (const Pen& end : scene.pen.Around(2)) {
      for (const double x : {-330, 330, 0})
        Posy(scene, end.At({x, x ? 880.0 : 780.0}, 145), x ? 1 : 0);
    }
  }
  scene.pen.Shape(Circle({}, kRadius), kCream);
  for (const Pen& at : scene.pen.Around(kFlowers)) {
    Leaf(at.At({50, -kRadius}, 175, 0.6), scene.palette.leaf);
    Leaf(at.At({40, 25 - kRadius}, 125, 2.5), scene.palette.leaf);
  }
  std::vector<Spot> spots;
  // Even places come first, with the large blooms, then the small ones between them; kFlowers must
  // stay even for the sizes to alternate all the way round. Neighbours lie about 207 apart and
  // their radii add up to 212, so they just overlap.
  for (const int odd : {0, 1}) {
    for (int i = odd; i < kFlowers; i += 2) {
      spots.push_back({Polar(kRadius, i * kTurn / kFlowers), odd ? 90.0 : 122.0});
    }
  }
  Blooms(scene, spots, scene.pen);
  Butterfly(scene, scene.pen.At({}, 160, scene.random.Between(-0.3, 0.3)), 0);
}

void LilyPond(Scene& scene) {
  const Palette& palette = scene.palette;
  const Hue& water = palette.water;
  const double horizon = -0.3 * scene.bottom;
  Rays(scene, {0, horizon}, 14, palette.gold.pale, palette.coral.pale);
  Sun(scene.pen.At({0, horizon - 20}, 290), palette.gold, palette.coral);
  const Rgb ripples[] = {water.pale, water.light, water.mid, water.light, water.mid, water.deep};
  // Works from the horizon towards the viewer, each wave covering the lower part of the one
  // before. The first also hides the lower part of the sun.
  for (int i = 0; horizon + 75 * i < scene.bottom - 30; ++i) {
    scene.pen.Shape(Wave(scene, horizon + 75 * i, 11, 330, 2.4 * i), ripples[i % 6]);
  }
  const auto lily = [&](Point at, double size, const Hue& hue) {
    const Pen pen = scene.pen.At(at, size);
    const Pen pad = pen.Shape(Ellipse({0, 0.06}, 1.12, 0.36), palette.leaf.mid);
    // The wedges run past the edge of the pad and rely on `pad` to cut them off. Seven of them,
    // 0.44 radians wide, cover about half a turn and leave mid green between them.
    for (const Pen& vein : pad.Around(7))
      vein.Shape({{}, Polar(2, -0.22), Polar(2, 0.22)}, palette.leaf.light);
    Lotus(pen, hue);
  };
  // One sign mirrors the lilies, so the arrangement flips as a whole. They are painted far to
  // near, growing from 150 to 330.
  const double side = scene.random.Chance(0.5) ? 1 : -1;
  lily({-310 * side, horizon + 170}, 150, scene.random.Chance(0.5) ? palette.violet : palette.gold);
  lily({320 * side, horizon + 230}, 170, palette.coral);
  if (scene.tall()) lily({-110 * side, 330}, 290, palette.violet);
  lily({30 * side, scene.bottom - 140}, 330, palette.rose);
}

/// A wing that fans out from the origin to `edge`: bands of cells, and a dark border with spots.
void Wing(const Pen& pen, const Path& edge, int cells, bool scalloped, bool eyed, const Hue& main,
          const Hue& accent, const Hue& border) {
  // Dividing by `cells` gives a position along the edge from 0 to 1, and `reach` draws the arc in
  // towards the origin. The scalloped margin and the bands share these arcs, so they line up.
  const auto rim = [&](int cell, double reach) {
    return Bow(reach * Along(edge, double(cell) / cells), reach * Along(edge, (cell + 1.0) / cells),
               0.3);
  };
  // Without scallops the margin is the edge pushed out by 4%. With them it starts empty and the
  // loop fills it, so `cells` must be at least 1 for margin.front() below.
  Path margin = scalloped ? Path() : Mapped(edge, [](Point p) { return 1.04 * p; });
  for (int cell = 0; scalloped && cell < cells; ++cell) margin = Joined(margin, rim(cell, 0.99));
  const Pen wing = pen.Shape(Joined(Bow({}, margin.front(), 0.07), margin), border.dark);

  const bool large = pen.scale() > 220;
  // Bands go from the outside in, each covering the inner part of the last. The dark wing stays
  // visible beyond 0.76, where the spots sit at 0.94.
  for (int cell = 0; cell < cells; ++cell) {
    const auto band = [&](double reach, Rgb color) {
      wing.Shape(Joined(rim(cell, reach), {Point()}), color);
    };
    const Point middle = Along(edge, (cell + 0.5) / cells);
    band(0.76, cell % 2 ? main.mid : main.deep);
    if (large) band(0.62, main.light);
    band(0.44, cell % 2 ? accent.light : accent.mid);
    if (pen.scale() > 150)
      wing.Shape(Circle(0.94 * middle, large ? 0.04 : 0.045), cell % 2 ? kCream : accent.light);
  }
  if (eyed && large) {
    const Pen eye = wing.At(0.63 * Along(edge, 0.42));
    eye.Shape(Scallops({}, 0.17, 11), border.deep);
    eye.Shape(Circle({}, 0.115), kCream);
    eye.Shape(Circle({}, 0.065), accent.deep);
  }
}

}  // namespace

void Butterfly(Scene& scene, const Pen& pen, int hue) {
  // Wing shapes and random choices are settled before the loop over the sides, so that both halves
  // match.
  const double reach = scene.random.Between(0, 0.12);
  const Path fore = Spline({{0.5, -0.74},
                            {0.88 + reach / 2, -0.8 - reach},
                            {1.02, -0.52},
                            {0.9 - reach, -0.16},
                            {0.72, 0.1}});
  const Path hind =
      Spline({{0.74, 0.04}, {0.8, 0.34}, {0.62, 0.64 + reach}, {0.34, 0.78}, {0.11, 0.58}});
  // Small butterflies skip this random draw and have three cells; larger ones have four to six.
  const int cells = pen.scale() > 220 ? 4 + scene.random.Below(3) : 3;
  const bool scalloped = scene.random.Chance(0.4), tailed = scene.random.Chance(0.5);
  // Packs two choices into one draw: 1 gives eyes to the hind wings, 2 to the fore wings, 3 to
  // both and 0 to neither.
  const int eyes = scene.random.Below(4);
  const Hue &main = scene.hue(hue), &accent = scene.hue(hue + 1), &border = scene.palette.violet;
  // Tail, hind wing and fore wing go from back to front. The body painted after the loop covers
  // the place where the halves meet.
  for (const Pen& side : pen.BothSides()) {
    if (tailed) side.At({0.42, 0.5}, 0.54, 2.7).Shape(Petal(Tip::Round, 0.13), main.deep);
    Wing(side, hind, cells, true, eyes & 1, accent, scene.hue(hue + 2), border);
    Wing(side, fore, cells, scalloped, eyes & 2, main, scene.hue(hue + 2), border);
    side.Line(Spline({{0.02, -0.3}, {0.07, -0.55}, {0.17, -0.73}, {0.25, -0.75}}));
    side.Ink(Circle({0.25, -0.75}, 0.014));
  }
  const Pen belly = pen.Shape(Ellipse({0, 0.24}, 0.07, 0.33), scene.palette.gold.mid);
  // Runs from the tail end up. Each circle covers the upper part of the previous one, which leaves
  // bands of alternating colour.
  for (int i = 3; i >= 0 && pen.scale() > 220; --i) {
    belly.Shape(Circle({0, 0.11 * i - 0.05}, 0.2), i % 2 ? border.deep : scene.palette.gold.mid);
  }
  pen.Shape(Ellipse({0, -0.08}, 0.085, 0.17), border.deep);
  pen.Shape(Circle({0, -0.28}, 0.075), border.mid);
}

void DrawStarter(Scene& scene) {
  const Palette palette = Palette::Numbered(0);
  const Pen& pen = scene.pen;
  const Pen head = pen.At({0, -110}, 310);
  Rays(scene, {0, -110}, 6, palette.water.pale, palette.water.light);
  Cloud(pen.At({-375, -385}, 115), kCream);
  Cloud(pen.At({385, -350}, 105).Mirrored(), kCream);
  pen.Shape(Wave(scene, 310, 30, 900, 0.6), palette.leaf.light);
  pen.Shape(Wave(scene, 410, 26, 800, 3.4), palette.leaf.mid);
  for (const Pen& side : pen.BothSides()) {
    const Pen leaf =
        side.At({0, 440}, 310, 0.95).Shape(Petal(Tip::Pointed, 0.24), palette.leaf.mid);
    leaf.Shape(Box({0, 1}, {1, -2}), palette.leaf.deep);
    for (const Pen& at : side.At({385, 385}, 88).Around(5))
      at.Shape(Petal(Tip::Round, 0.42), palette.violet.light);
    side.Shape(Circle({385, 385}, 32), palette.gold.mid);
  }
  pen.Shape(Box({-24, 100}, {24, 520}), palette.leaf.deep);
  // Half a step round from the rose petals painted next, so the flame tips show in the gaps
  // between those.
  for (const Pen& at : head.Around(8, 0.5)) at.Shape(Petal(Tip::Flame, 0.29), palette.coral.mid);
  for (const Pen& at : head.Around(8)) {
    at.Shape(Petal(Tip::Round, 0.27), palette.rose.mid);
    at.At({}, 0.76).Shape(Petal(Tip::Round, 0.19), palette.rose.pale);
  }
  head.Shape(Scallops({}, 0.4, 8), palette.coral.mid);
  head.Shape(Circle({}, 0.25), palette.gold.mid);
}

void DrawFlowers(Scene& scene) {
  // Flower beds hold slots 0, 3 and 6. Because seven is odd, a slot meets even and odd numbers in
  // turn: the bed has a pale background for number 0 and a night one for number 7.
  constexpr std::array kLayouts = {FlowerBed, Bouquet, Wreath,   FlowerBed,
                                   LilyPond,  Bouquet, FlowerBed};
  kLayouts[scene.number % kLayouts.size()](scene);
}

void DrawButterfly(Scene& scene) {
  Backdrop(scene, scene.hue(4), scene.number);
  // A pass dresses the two lower corners as its pen sees them; the half turn of the second pass
  // brings the same to the top.
  for (const Pen& end : scene.pen.Around(2)) {
    const Point corner(scene.right - 70, scene.bottom - 65);
    Sprig(end.At({-corner.real(), corner.imag()}, 380, 1.4), scene.palette.leaf);
    Posy(scene, end.At(corner - Point(165, -25), 78), 2);
    Posy(scene, end.At(corner, 120), 1);
    Posy(scene, end.At({-corner.real(), corner.imag()}, 105), 0);
  }
  if (scene.tall()) {
    Butterfly(scene, scene.pen.At({130, -640}, 200, 0.4), 2);
    Butterfly(scene, scene.pen.At({-130, 650}, 200, -0.4), 1);
  }
  Butterfly(scene, scene.pen.At({0, 10}, 405, 0.14 * (scene.random.Below(3) - 1)), 0);
}

}  // namespace tessaly::sample
