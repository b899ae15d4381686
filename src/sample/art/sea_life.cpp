/*
 * Paints an underwater scene from back to front: waves, bubbles, sea bed, smaller fish and then
 * one large creature in the middle, picked by the picture's number. Shapes lie over earlier ones,
 * so the order of calls decides what shows. Creatures are drawn in units of their pen, roughly
 * from -1 to 1, with y growing downwards. Heights, sizes and mirroring come from the scene's one
 * random stream, so an added or removed draw changes the choices after it.
 */
#include <cmath>

#include "sample/art/families.h"
#include "sample/art/motifs.h"

namespace tessaly::sample {
namespace {

void Whale(Scene& scene, const Pen& pen) {
  const Palette& palette = scene.palette;
  const Hue& skin = palette.violet;
  // The outer petals come first and the upright one last, on top. Their lengths go from 0.32 at ±1
  // to 0.46 at 0. Comparing the square with 0.25 is exact for 0.5 and catches both signs.
  for (const double angle : {-1.0, 1.0, -0.5, 0.5, 0.0}) {
    pen.At({-0.4, -0.42}, 0.46 - 0.14 * std::abs(angle), angle)
        .Shape(Petal(Tip::Round, 0.2), angle * angle == 0.25 ? palette.water.deep : kCream);
  }
  for (const double angle : {-0.85, 0.85}) Leaf(pen.At({0.76, -0.24}, 0.5, angle), skin, 0.3);
  const Pen body = pen.Shape(Blob({{-1, 0.08},
                                   {-0.82, -0.32},
                                   {-0.36, -0.46},
                                   {0.1, -0.26},
                                   {0.46, 0},
                                   {0.66, -0.12},
                                   {0.76, -0.36},
                                   {0.86, -0.05},
                                   {0.62, 0.38},
                                   {0, 0.6},
                                   {-0.7, 0.5}}),
                             skin.mid);
  // Each band starts lower than the one before and covers its lower part, which leaves stripes:
  // the left ends lie at 0.08, 0.19, 0.30 and 0.41.
  for (int i = 0; i < 4; ++i) {
    body.Shape(Spline({{-1.1, 0.08 + 0.11 * i},
                       {-0.6, 0.22 + 0.085 * i},
                       {0, 0.28 + 0.08 * i},
                       {0.5 - 0.05 * i, 0.55 + 0.03 * i},
                       {-1, 1}}),
               i % 2 ? skin.pale : kCream);
  }
  Blooms(scene,
         {{{-0.3, -0.2}, 0.19}, {{0.04, -0.05}, 0.15}, {{0.31, 0.15}, 0.11}, {{0.57, 0.14}, 0.08}},
         body);
  Eye(body.At({-0.66, 0}, 0.075), kCream);
  body.Shape(Ellipse({-0.52, 0.11}, 0.065, 0.042), palette.rose.light);
  Leaf(pen.At({-0.22, 0.24}, 0.52, 2.5), skin, 0.26);
}

void Jellyfish(Scene& scene, const Pen& pen) {
  const Palette& palette = scene.palette;
  for (const int i : {-3, 3, -2, 2, -1, 1, 0}) {
    const Path arm = Trace(60, [&](double t) {
      return Point(0.15 * i * (1 + 0.35 * t) + 0.06 * std::sin(10 * t + 0.4 * i),
                   -0.2 + (1.15 - 0.07 * std::abs(i)) * t);
    });
    pen.Shape(Ribbon(arm, 0.07, 0.025), i % 2 ? palette.gold.light : palette.coral.mid);
  }
  // The square lifts the outer ellipses, from -0.1 in the middle to -0.18 at i = 4, along the
  // curve of the bell's rim. The bell then covers their upper parts.
  for (const int i : {-4, 4, -3, 3, -2, 2, -1, 1, 0}) {
    pen.Shape(Ellipse({0.155 * i, -0.1 - 0.005 * i * i}, 0.1, 0.12),
              i % 2 ? palette.rose.light : palette.violet.light);
  }
  const Pen bell = pen.Shape(
      Symmetric(Spline(
          {{0, -0.95}, {0.1, -0.945}, {0.5, -0.74}, {0.72, -0.28}, {0.5, -0.15}, {0, -0.11}})),
      palette.rose.pale);
  Mandala(scene, bell.At({0, -0.92}, 0.86), 2);
}

void Turtle(Scene& scene, const Pen& pen) {
  const Hue& skin = scene.palette.leaf;
  const Path flipper = Splines({{{0, -0.12}, {0.25, -0.24}, {0.56, -0.08}, {0.72, 0.32}},
                                {{0.72, 0.32}, {0.45, 0.14}, {0.22, 0.07}, {0, 0.14}}});
  pen.At({0, 0.5}, 0.36, kPi).Shape(Petal(Tip::Pointed, 0.24), skin.light);
  for (const Pen& side : pen.BothSides()) {
    for (const Pen& limb : {side.At({0.32, -0.32}, 1, -0.15), side.At({0.24, 0.46}, 0.66, 0.6)}) {
      const Pen inside = limb.Shape(flipper, skin.light);
      for (const Point spot : Path{{0.26, -0.13}, {0.42, -0.06}, {0.55, 0.06}})
        inside.Shape(Circle(spot, 0.055), skin.deep);
    }
  }
  const Pen head = pen.Shape(Ellipse({0, -0.76}, 0.19, 0.26), skin.light);
  head.At({0, -0.62}, 0.28).Shape(Petal(Tip::Flame, 0.22), skin.deep);
  for (const Pen& side : head.BothSides()) side.Ink(Ellipse({0.115, -0.86}, 0.022, 0.034));
  // Comes after the tail, limbs and head to hide where they join: the head reaches down to -0.5,
  // the shell up to -0.66.
  const Pen shell = pen.Shape(Ellipse({}, 0.56, 0.66), scene.hue(2).deep);
  // Eleven sectors are 0.571 radians each and a plate takes 0.286, so plates and gaps are equally
  // wide. The next ellipse covers their middle and leaves a ring 0.08 wide.
  for (const Pen& plate : shell.Around(11))
    plate.Shape({{}, Polar(1, -0.143), Polar(1, 0.143)}, scene.hue(2).mid);
  Mandala(scene, pen.Shape(Ellipse({}, 0.48, 0.58), scene.hue(2).pale).At({}, 0.59), 1);
}

void Seaweed(const Pen& pen, const Hue& hue, double phase) {
  // The left edge is traced upwards and the right one downwards, so that joined they run once
  // around the leaf. The half width shrinks from 0.065 at the base to 0 at the tip.
  const auto edge = [&](double side) {
    return Trace(60, [&](double t) {
      const double height = side < 0 ? t : 1 - t;
      return Point(0.05 * std::sin(9 * height + phase) + side * 0.065 * std::sqrt(1 - height),
                   -height);
    });
  };
  const Path rib = Trace(60, [&](double t) { return Point(0.05 * std::sin(9 * t + phase), -t); });
  pen.Shape(Joined(edge(-1), edge(1)), hue.mid);
  pen.Shape(Joined(rib, edge(1)), hue.deep);
}

void SeaBed(Scene& scene) {
  const Palette& palette = scene.palette;
  const double floor = scene.bottom - 70;
  for (const double x : {-450, -370, -290, 300, 380, 460}) {
    // Plants grow with their distance from the middle, 220 at x = -290 and 390 at 460 before the
    // factors, which keeps the centre free for the creature. They root at floor + 30, behind the
    // sand drawn next.
    const double height =
        (std::abs(x) - 70) * scene.random.Between(0.8, 1.15) * (scene.tall() ? 1.7 : 1);
    Seaweed(scene.pen.At({x, floor + 30}, height),
            std::abs(std::abs(x) - 375) < 10 ? palette.rose : palette.leaf, x);
  }
  scene.pen.Shape(Wave(scene, floor - 15, 18, 600, 1), palette.gold.light);
  scene.pen.Shape(Wave(scene, floor + 35, 12, 450, 3), palette.gold.mid);
  const Pen pen = scene.pen.Mirrored(scene.random.Chance(0.5));
  for (const double angle : {-0.9, 0.9, -0.6, 0.6, -0.3, 0.3, 0.0}) {
    pen.At({-190, floor + 45}, 125 - 22 * std::abs(angle), angle)
        .Shape(Petal(Tip::Round, 0.17),
               int(std::abs(angle) * 3.4) % 2 ? palette.violet.light : palette.violet.pale);
  }
  const Pen starfish = pen.At({170, floor}, 72, 0.3);
  starfish.Shape(Blob(Star({}, 1, 0.42, 5)), palette.coral.mid);
  starfish.Shape(Blob(Star({}, 0.52, 0.2, 5)), palette.coral.pale);
}

}  // namespace

void Fish(Scene& scene, const Pen& pen, int hue) {
  const Palette& palette = scene.palette;
  const Hue warm[] = {palette.coral, palette.gold, palette.rose, palette.violet};
  // The three roles differ for every hue: 3 gives a violet body, coral accents and gold fins.
  // `hue` must not be negative, since % would keep the sign.
  const Hue &body = warm[hue % 4], &fins = warm[(hue + 2) % 4], &accent = warm[(hue + 1) % 4];
  const bool large = pen.scale() > 200;
  // Draws `rays` petals to each side of a middle one, outermost first. Their width is divided by
  // `rays`, so the single ray of a small fish still fills the spread; `rays` must be at least 1.
  const auto fin = [&](const Pen& at, int rays, double spread) {
    if (!large) rays = 1;
    for (int ray = rays; ray >= 0; --ray) {
      for (const Pen& side : at.BothSides()) {
        side.At({}, 0.85 + 0.15 * ray / rays, spread * ray / rays)
            .Shape(Petal(Tip::Round, 0.62 * spread / rays), ray % 2 ? fins.light : fins.mid);
      }
    }
  };
  const double depth = scene.random.Between(0.38, 0.52);
  fin(pen.At({0.4, 0}, 0.66, kPi / 2), 3, 0.75);
  // The upper and lower fins start 0.2 inside the body's widest points, so the body hides their
  // roots: at depth 0.45 they start at -0.25 and 0.25.
  fin(pen.At({-0.25, 0.2 - depth}, 0.62, 0.6), 3, 0.6);
  fin(pen.At({-0.1, depth - 0.2}, 0.48, 2.6), 2, 0.45);
  const Pen skin = pen.Shape(Blob({{-0.92, 0.02},
                                   {-0.66, -0.7 * depth},
                                   {-0.2, -depth},
                                   {0.25, -0.66 * depth},
                                   {0.58, 0},
                                   {0.25, 0.66 * depth},
                                   {-0.2, depth},
                                   {-0.66, 0.7 * depth}}),
                             body.mid);
  if (large) {
    Scales(skin.Turned(-kPi / 2), {{-0.55, -0.36}, {0.55, 0.62}}, 0.085,
           {body.light, body.mid, body.deep, accent.mid, accent.light});
  } else {
    // Drawn from the tail forwards: each circle lies 0.23 further left and leaves a crescent of
    // the one before.
    for (int i = 3; i > 0; --i)
      skin.Shape(Circle({-1.05 + 0.23 * i, 0}, 0.7), i % 2 ? kCream : body.deep);
  }
  if (large) skin.Shape(Scallops({-0.92, 0}, 0.62, 22), accent.deep);
  skin.Shape(Circle({-0.92, 0}, 0.52), body.pale);
  skin.Line(Bow({-0.9, 0.07}, {-0.74, 0.1}, -0.2));
  if (large) {
    Eye(pen.At({-0.63, -0.08}, 0.1), kCream);
    fin(pen.At({-0.36, 0.12}, 0.36, 1.9), 1, 0.35);
  } else {
    pen.Ink(Circle({-0.64, -0.06}, 0.04));
  }
}

void DrawSeaLife(Scene& scene) {
  const Hue& water = scene.palette.water;
  const Rgb depths[] = {water.pale, water.light, water.pale, water.light,
                        water.mid,  water.light, water.mid,  water.deep};
  scene.Background(kCream);
  for (int i = 0; i < 8; ++i) {
    scene.pen.Shape(Wave(scene, scene.bottom * (i / 4.3 - 0.88), 20, 420, 2.1 * i), depths[i]);
  }
  for (const Cell& cell : Cells(scene, 190)) {
    // Keeps bubbles off the middle creature, whose unit is 395.
    if (std::abs(cell.centre) < 390) continue;
    scene.pen.Shape(Circle(cell.centre, scene.random.Between(14, 28)), kCream);
  }
  SeaBed(scene);

  const Pen pen = scene.pen.Mirrored(scene.random.Chance(0.5));
  const int hue = scene.random.Below(4);
  Fish(scene, pen.At({-345, 115 - scene.bottom}, 115, 0.1), hue + 1);
  Fish(scene, pen.At({350, 100 - scene.bottom}, 100, -0.1), hue + 2);
  if (scene.tall()) {
    Fish(scene, pen.At({0, -620}, 260).Mirrored(), hue + 3);
    Fish(scene, pen.At({0, 600}, 230).Mirrored(), hue + 1);
  }
  const Pen middle = pen.At({0, -30}, 395, 0.12);
  constexpr std::array kCreatures = {Jellyfish, Turtle, Whale};
  // Fish needs a hue as well, so it can't sit in the table; it gets the numbers with remainder 3,
  // such as 3 and 7.
  if (const int kind = scene.number % 4; kind < 3) {
    kCreatures[kind](scene, middle);
  } else {
    Fish(scene, middle, hue);
  }
}

}  // namespace tessaly::sample
