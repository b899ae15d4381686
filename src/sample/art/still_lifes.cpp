/*
 * Paints one of four still lifes, chosen by the picture's number, over a backdrop with a
 * tablecloth and bowers that depend on the subject and the canvas. Subjects are drawn in units of
 * their pen, about -1 to 1 with y growing downwards, and from back to front: stems, the cup's
 * handle and cactus feet go in first, and the cup or pot drawn later covers their ends.
 */
#include <cmath>

#include "sample/art/families.h"
#include "sample/art/motifs.h"

namespace tessaly::sample {
namespace {

void Cherry(const Pen& pen, const Palette& palette) {
  pen.Line(Bow({0, -0.6}, {0.7, -2.1}, 0.15));
  Leaf(pen.At({0.6, -2}, 1.7, 1.7), palette.leaf);
  pen.Shape(Circle({}, 1), palette.rose.deep).Shape(Circle({-0.35, -0.35}, 0.3), palette.rose.pale);
}

/// Upright stripes that fan out from a point far below.
void Pleats(const Pen& pen, Point from, double angle, Rgb color) {
  // Stripe and gap are both `angle` wide, as the step is twice that; an angle of 0.055 puts a
  // stripe every 0.11 radians.
  for (int i = -4; i <= 4; ++i) {
    pen.At(from, 4, 2 * i * angle).Shape({{}, Polar(1, -angle / 2), Polar(1, angle / 2)}, color);
  }
}

/// A row of half circles hanging from the line between two points, and everything above it.
Path Frill(Point left, Point right, int count) {
  // Goes along the top from left to right, then back from right to left in bows, so the path runs
  // once around. `i` is a double because an integer i / count would be cut to 0.
  Path frill = {left - Point(0, 3), right - Point(0, 3)};
  for (double i = 0; i < count; ++i) {
    frill =
        Joined(frill, Bow(Mix(right, left, i / count), Mix(right, left, (i + 1) / count), 0.42));
  }
  return frill;
}

void Saucer(const Pen& pen, const Hue& glaze, Rgb rim) {
  pen.Shape(Mapped(Scallops({}, 1, 22), [](Point p) { return Point(p.real(), 0.22 * p.imag()); }),
            rim);
  pen.Shape(Ellipse({0, -0.01}, 0.84, 0.155), glaze.pale);
  pen.Shape(Ellipse({0, -0.01}, 0.56, 0.095), glaze.mid);
}

void Cupcake(Scene& scene, const Pen& pen) {
  const Hue &paper = scene.hue(0), &icing = scene.hue(1);
  Saucer(pen.At({0, 0.84}, 0.85), scene.hue(2), kCream);
  const Pen cup = pen.Shape(
      Symmetric(Splines({{{0.6, 0.1}, {0.42, 0.82}}, {{0.42, 0.82}, {0.2, 0.87}, {0, 0.88}}})),
      paper.mid);
  Pleats(cup, {0, 2.4}, 0.055, paper.light);
  pen.Shape(Mapped(Scallops({}, 0.68, 16),
                   [](Point p) { return Point(p.real(), 0.36 * p.imag() + 0.08); }),
            scene.palette.gold.mid);
  for (int swirl = 0; swirl < 4; ++swirl) {
    const double half = 0.6 - 0.135 * swirl;
    const Pen layer = pen.At({0, -0.02 - 0.2 * swirl}, 1, -0.04 * swirl)
                          .Shape(Blob({{-half, 0.03},
                                       {-0.8 * half, -0.14},
                                       {0, -0.22},
                                       {0.85 * half, -0.14},
                                       {half, 0.02},
                                       {0.6 * half, 0.14},
                                       {-0.5 * half, 0.16}}),
                                 swirl % 2 ? icing.pale : icing.light);
    // Rows hold 4, 3, 2 and 1 beads; the step of 2 sets each row over the gaps of the one below.
    // Adding 5 keeps the hue index from being negative without changing the hue, as there are
    // five.
    for (int i = swirl - 3; i <= 3 - swirl; i += 2) {
      layer.Shape(Circle({0.14 * i, 0.055 - 0.005 * i * i}, 0.04), scene.hue(i + 5).mid);
    }
  }
  Cherry(pen.At({0, -0.8}, 0.125), scene.palette);
  Posy(scene, pen.At({0, 0.56}, 0.16), 2);
}

void Teacup(Scene& scene, const Pen& pen) {
  const Hue& glaze = scene.hue(3);
  const Hue& gold = scene.palette.gold;
  Saucer(pen.At({0, 0.8}), glaze, gold.light);
  // Pens left of the middle are mirrored, so that both sides match. Odd places get leaves,
  // including the negative ones, as -3 % 2 is -1 and counts as true.
  for (int i = -3; i <= 3; ++i) {
    const Pen at = pen.At({0.13 * i, -0.3}, 0.62, 0.4 * i).Mirrored(i < 0);
    i % 2 ? Leaf(at, scene.palette.leaf, 0.2) : Sprig(at.At({}, 1.2), scene.palette.leaf);
  }
  Blooms(scene,
         {{{0, -0.18}, 0.3},
          {{-0.46, -0.14}, 0.25},
          {{0.46, -0.14}, 0.25},
          {{-0.24, -0.52}, 0.24},
          {{0.23, -0.53}, 0.24}},
         pen);
  pen.Shape(Ribbon(Spline({{0.6, 0.18}, {0.8, 0.06}, {0.95, 0.2}, {0.8, 0.46}, {0.45, 0.6}}), 0.055,
                   0.04),
            gold.mid);
  pen.Shape(RoundedBox({-0.27, 0.7}, {0.27, 0.83}, 0.05), gold.mid);
  const Pen cup =
      pen.Shape(Symmetric(Splines({{{0, 0.04}, {0.4, 0.02}, {0.7, -0.05}},
                                   {{0.7, -0.05}, {0.62, 0.36}, {0.42, 0.66}, {0.2, 0.75}}})),
                glaze.light);
  Pleats(cup, {0, 1.15}, 0.16, glaze.pale);
  cup.Shape(Frill({-0.72, 0.18}, {0.72, 0.18}, 9), glaze.deep);
  // Covers the flat top of the frill. At the middle it reaches y 0.12, which leaves a rim 0.08
  // wide below the cup's edge at 0.04.
  cup.Shape(Ellipse({0, -0.2}, 1.05, 0.32), gold.mid);
  cup.At({0, 0.5}, 0.17).Shape(Heart(), scene.palette.rose.mid);
}

void IceCream(Scene& scene, const Pen& pen) {
  const Hue& gold = scene.palette.gold;
  const auto scoop = [&](const Pen& at, const Hue& flavour) {
    Path outline = Bow({-0.93, 0.36}, {0.93, 0.36}, 0.72);
    for (int i = 0; i < 5; ++i) {
      // The hem runs from the dome's right end back to its left, so the outline closes: k = 0
      // gives (0.93, 0.36), k = 5 gives (-0.93, 0.36), and k = 2 sags to 0.69.
      const auto hem = [](int k) { return Point(0.93 - 0.372 * k, 0.36 + 0.055 * k * (5 - k)); };
      outline = Joined(outline, Bow(hem(i), hem(i + 1), 0.45));
    }
    const Pen ball = at.Shape(outline, flavour.light);
    ball.Shape(Scallops({0, -1}, 0.85, 10), flavour.deep);
    for (const double x : {-0.56, 0.0, 0.56})
      ball.Shape(Circle({x, 0.3 - 0.35 * std::abs(x)}, 0.12), kCream);
  };
  const Pen wafer =
      pen.At({0.2, -0.3}, 1, 0.6).Shape(RoundedBox({-0.065, -0.72}, {0.065, 0}, 0.03), kCream);
  for (int i = 1; i < 5; ++i)
    wafer.At({0, -0.17 * i}, 1, 0.5).Shape(Box({-1, 0}, {1, 0.07}), scene.palette.coral.dark);

  const Pen cone = pen.Shape(
      Symmetric(Joined({{0.44, 0}}, Spline({{0.06, 0.95}, {0.035, 0.99}, {0, 1}}))), gold.mid);
  for (int row = 0; row < 4; ++row) {
    for (int column = -2; column <= 2; ++column) {
      cone.At({0.2 * column, 0.04 + 0.26 * row})
          .Shape({{0, -0.13}, {0.1, 0}, {0, 0.13}, {-0.1, 0}}, gold.light);
    }
  }
  scoop(pen.At({0, -0.5}, 0.34), scene.hue(0));
  scoop(pen.At({-0.25, -0.1}, 0.32, -0.15), scene.hue(1));
  scoop(pen.At({0.25, -0.1}, 0.32, 0.15), scene.hue(2));
  Cherry(pen.At({-0.03, -0.88}, 0.095).Mirrored(), scene.palette);
}

void Cactus(const Pen& pen, const Hue& green, int kind) {
  const auto ribbed = [&](const Pen& at, double width) {
    // Widest first: 1, 0.6 and 0.2 times `width` in deep, mid and light. A stem's foot, at y 0.08
    // of its own pen, is later covered by the pot's rim.
    for (int rib = 3; rib > 0; --rib) {
      at.Shape(Ellipse({0, -0.46}, width * (rib - 0.5) / 2.5, 0.54),
               std::array{green.light, green.mid, green.deep}[rib - 1]);
    }
  };
  if (kind == 0) {
    ribbed(pen.At({}, 0.75), 0.52);
  } else if (kind == 1) {
    for (const Pen& side : pen.BothSides()) ribbed(side.At({0.1, -0.42}, 0.5, 0.85), 0.27);
    ribbed(pen.At({}, 1.15), 0.19);
  } else {
    for (const double angle : {1.05, 0.7, 0.35, 0.0}) {
      for (const Pen& side : pen.BothSides())
        Leaf(side.At({0, 0.05}, 0.95 - 0.3 * angle, angle), green, 0.15);
    }
  }
}

void Cacti(Scene& scene, const Pen& pen) {
  const int first = scene.random.Below(3);
  for (const int place : {0, -1, 1}) {
    const Pen at = place ? pen.At({0.76 * place, 0.62}, 0.62) : pen.At({0, 0.3});
    // Adding 3 keeps the value from going negative: first 0 and place -1 give 2. The three places
    // always get three different kinds.
    const int kind = (first + place + 3) % 3;
    const Hue& clay = scene.hue(place + 1);
    Cactus(at, scene.palette.leaf, kind);
    // The tips lie at -0.75 for kind 0 and -1.15 for kind 1, so the flower sits just below them;
    // kind 2 has none.
    if (kind < 2) Lotus(at.At({0, kind ? -1.1 : -0.71}, 0.28), scene.palette.rose);
    const Pen pot = at.Shape(Symmetric(Spline({{0.4, 0}, {0.39, 0.3}, {0.27, 0.56}})), clay.mid);
    Scales(pot, {{-0.4, 0.16}, {0.4, 0.4}}, 0.1,
           {clay.pale, clay.deep, scene.hue(place + 2).light});
    at.Shape(RoundedBox({-0.45, -0.04}, {0.45, 0.11}, 0.05), clay.light);
  }
}

}  // namespace

void DrawStillLife(Scene& scene) {
  constexpr std::array kSubjects = {Cacti, Cupcake, Teacup, IceCream};
  const auto subject = kSubjects[scene.number % kSubjects.size()];
  const double size = scene.tall() ? 450 : 415;
  // The backdrop's number changes after each round of four subjects: pictures 4 to 7 share 1.
  Backdrop(scene, scene.hue(4), scene.number / 4);
  if (subject != IceCream) Tablecloth(scene, 0.62 * size, scene.hue(3));
  // On a square canvas the ice cream gets two bowers and no cloth, the teacup a cloth alone, and
  // the others a cloth and one bower. On a tall one, all get both bowers.
  if (subject == IceCream || scene.tall()) Bower(scene, scene.pen.Turned(kPi));
  if (subject != Teacup || scene.tall()) Bower(scene, scene.pen);
  subject(scene, scene.pen.At({0, 25}, size));
}

}  // namespace tessaly::sample
