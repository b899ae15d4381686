/*
 * Paints one of five animals with its surroundings, chosen by the scene's number. `DrawAnimal`
 * lays down the backdrop and the ground or branch, calls the animal with a pen scaled to its size,
 * then sets flowers in front. Inside an animal, y grows downwards and parts are drawn from back to
 * front, so the order of statements is part of the picture. Random choices come from the scene's
 * one generator, so adding or moving a draw changes the later ones.
 */
#include <cmath>

#include "sample/art/families.h"
#include "sample/art/motifs.h"

namespace tessaly::sample {
namespace {

// The second bow runs back to where the first began, which closes the outline, and the different
// bends give the lid its thickness. It is two units wide, so the pen's scale is half the eye's
// width.
void ClosedEye(const Pen& pen) {
  pen.Ink(Joined(Bow({-1, 0}, {1, 0}, -0.3), Bow({1, 0}, {-1, 0}, 0.2)));
}

void Cat(Scene& scene, const Pen& pen) {
  const Palette& palette = scene.palette;
  // Copied, because the array is a temporary: a reference to its element would dangle after this
  // line.
  const Hue fur = std::array{palette.coral, palette.violet, palette.gold}[scene.random.Below(3)];
  const Path spine = Spline({{0.3, 0.86}, {0.7, 0.78}, {0.84, 0.45}, {0.72, 0.15}, {0.82, -0.08}});
  const Pen tail = pen.Shape(Ribbon(spine, 0.085, 0.1), fur.mid);
  // Stripes run from a quarter of the way along the tail to its end. Each takes its direction from
  // a point 0.03 further back, as the last one, at i = 8, has no spine ahead of it.
  for (int i = 2; i < 9; ++i) {
    tail.At(Along(spine, i / 8.0), 1, AngleOf(Along(spine, i / 8.0) - Along(spine, i / 8.0 - 0.03)))
        .Shape(Box({-0.16, -0.035}, {0.16, 0.035}), fur.deep);
  }
  const Pen body = pen.Shape(
      Symmetric(Spline({{0.22, -0.2}, {0.36, 0.15}, {0.54, 0.55}, {0.52, 0.84}, {0.3, 0.95}})),
      fur.mid);
  // The stripes start outside the body, from (0.46, 0.15) to (0.64, 0.63), while its edge lies
  // near 0.36 and 0.54 at such heights. Drawn with the body's pen, they come in from the edge.
  for (const Pen& side : body.BothSides()) {
    for (int i = 0; i < 4; ++i)
      side.At({0.46 + 0.06 * i, 0.15 + 0.16 * i}, 0.3, -1.8)
          .Shape(Petal(Tip::Pointed, 0.16), fur.deep);
  }
  for (const Pen& side : pen.BothSides()) {
    side.Shape(Ellipse({0.39, 0.9}, 0.16, 0.085), fur.pale);
    side.Shape(Ribbon(Spline({{0.16, 0.25}, {0.115, 0.6}, {0.095, 0.88}}), 0.15, 0.11), fur.light);
    side.Shape(Ellipse({0.125, 0.92}, 0.125, 0.085), kCream);
  }
  Scales(pen.Shape(Blob({{0, -0.2}, {0.3, 0}, {0.28, 0.3}, {0, 0.55}, {-0.28, 0.3}, {-0.3, 0}}),
                   kCream),
         {{-0.35, 0.05}, {0.35, 0.55}}, 0.085, {kCream, fur.pale});
  pen.Shape(Ellipse({0, -0.06}, 0.33, 0.15), palette.water.deep);
  pen.At({0, 0.14}, 0.085).Shape(Heart(), palette.rose.mid);

  // Ears, face and whiskers all hang on this pen, so the small random tilt turns them together.
  const Pen head = pen.At({0, -0.42}, 1, scene.random.Between(-0.14, 0.14));
  for (const Pen& side : head.BothSides()) {
    const Path ear = Splines(
        {{{-0.2, 0.1}, {-0.06, -0.14}, {0.14, -0.3}}, {{0.14, -0.3}, {0.2, -0.05}, {0.16, 0.22}}});
    side.At({0.3, -0.3}).Shape(ear, fur.mid);
    // The inner ear is the same outline at 0.62 of the size, laid over the outer one.
    side.At({0.32, -0.31}, 0.62).Shape(ear, palette.rose.light);
  }
  const Pen face = head.Shape(Blob({{0, -0.4},
                                    {0.36, -0.29},
                                    {0.53, 0.05},
                                    {0.36, 0.33},
                                    {0, 0.41},
                                    {-0.36, 0.33},
                                    {-0.53, 0.05},
                                    {-0.36, -0.29}}),
                              fur.mid);
  face.Shape(Symmetric(Spline({{0, -0.1}, {0.08, 0.07}, {0.26, 0.19}, {0.3, 0.45}})), kCream);
  face.At({0, -0.48}, 0.32, kPi).Shape(Petal(Tip::Pointed, 0.14), fur.deep);
  // Drawn once, before both loops, so that the two eyes agree: one loop closes them, the other
  // opens them.
  const bool asleep = scene.random.Chance(0.35);
  for (const Pen& side : face.BothSides()) {
    side.At({0.16, -0.46}, 0.26, kPi + 0.15).Shape(Petal(Tip::Pointed, 0.15), fur.deep);
    side.Shape(Ellipse({0.35, 0.16}, 0.075, 0.05), palette.rose.light);
    side.Line(Spline({{0, 0.17}, {0.02, 0.235}, {0.07, 0.255}, {0.12, 0.22}}));
    if (asleep) ClosedEye(side.At({0.23, -0.01}, 0.095));
  }
  for (const double x : {-0.23, 0.23}) {
    // Open eyes are placed by x and not with a mirrored pen, so anything lopsided in them faces
    // the same way in both.
    if (!asleep) Eye(face.At({x, -0.02}, 0.11), palette.leaf.light);
    // Whiskers fan out: they start between 0.128 and 0.191 and end between 0.08 and 0.26. They use
    // the head's pen because they end at x = 0.72, past the face's edge at 0.53.
    for (const double y : {0.08, 0.17, 0.26})
      head.Mirrored(x < 0).Line(Bow({0.45, 0.1 + 0.35 * y}, {0.72, y}, 0.05));
  }
  face.At({0, 0.135}, 0.05).Shape(Heart(), palette.rose.mid);
  if (scene.random.Chance(0.6)) Posy(scene, head.At({-0.3, -0.32}, 0.135), 0);
}

void Fox(Scene& scene, const Pen& pen) {
  const Hue& fur = scene.palette.coral;
  const Rgb socks = scene.palette.violet.dark;
  const Pen tail =
      pen.Shape(Splines({{{0.2, 0.92}, {0.72, 0.86}, {0.98, 0.42}, {0.9, -0.02}, {0.92, -0.32}},
                         {{0.92, -0.32}, {0.58, -0.08}, {0.48, 0.3}, {0.2, 0.62}}}),
                fur.mid);
  Scales(tail.At({0.75, 0}, 1, 0.25), {{-0.4, 0}, {0.4, 0.85}}, 0.105,
         {kCream, fur.light, fur.mid, fur.deep, fur.mid, fur.light});
  pen.Shape(Symmetric(Spline({{0.2, -0.2}, {0.33, 0.2}, {0.42, 0.6}, {0.3, 0.93}})), fur.mid);
  for (const Pen& side : pen.BothSides()) {
    side.Shape(Ellipse({0.33, 0.7}, 0.19, 0.24), fur.deep);
    side.Shape(Ellipse({0.37, 0.91}, 0.15, 0.07), socks);
    // The dark circle is much wider than the leg, so it goes on through the leg's pen and colours
    // just the lower end as a sock.
    side.Shape(Ribbon(Spline({{0.16, 0.2}, {0.1, 0.6}, {0.08, 0.89}}), 0.15, 0.09), fur.light)
        .Shape(Circle({0.1, 0.98}, 0.26), socks);
  }
  // Counts down so that the short outer tufts come first, at size 0.48 and 0.62 off straight down,
  // and the longer inner ones, up to 0.68 and 0.14 off, overlap them. The single tuft after the
  // loop covers the middle.
  for (int i = 2; i >= 0; --i) {
    for (const Pen& side : pen.BothSides()) {
      side.At({0.02, -0.12}, 0.68 - 0.1 * i, kPi - 0.14 - 0.24 * i)
          .Shape(Petal(Tip::Flame, 0.17), i % 2 ? fur.pale : kCream);
    }
  }
  pen.At({0, -0.1}, 0.72, kPi).Shape(Petal(Tip::Flame, 0.16), fur.pale);

  const Pen head = pen.At({0, -0.34}, 1, scene.random.Between(-0.14, 0.14));
  for (const Pen& side : head.BothSides()) {
    const Pen ear = side.At({0.2, -0.06}, 0.68, 0.38);
    // The circle is centred just beyond the ear's tip, which darkens the tip alone.
    ear.Shape(Petal(Tip::Pointed, 0.26), fur.deep).Shape(Circle({0, -1.1}, 0.32), socks);
    ear.At({}, 0.72).Shape(Petal(Tip::Pointed, 0.19), fur.pale);
  }
  const Pen face =
      head.Shape(Symmetric(Splines({{{0, -0.36}, {0.1, -0.35}, {0.38, -0.2}, {0.62, 0.1}},
                                    {{0.62, 0.1}, {0.36, 0.28}, {0.12, 0.39}, {0, 0.43}}})),
                 fur.mid);
  for (const Pen& side : face.BothSides()) {
    // This outline reaches x = 0.7 and y = 0.5, beyond the face on purpose: the face's own edge,
    // through its pen, bounds the cheek.
    side.Shape(
        Spline({{0.03, 0.5}, {0.08, 0.18}, {0.22, -0.02}, {0.45, -0.02}, {0.7, 0.15}, {0.4, 0.5}}),
        kCream);
    ClosedEye(side.At({0.27, 0.085}, 0.08, -0.2));
    side.Shape(Ellipse({0.39, 0.18}, 0.055, 0.036), scene.palette.rose.light);
    side.At({0, -0.06}, 0.19, 0.7).Shape(Petal(Tip::Round, 0.22), fur.pale);
  }
  face.At({0, -0.06}, 0.23).Shape(Petal(Tip::Round, 0.22), scene.palette.gold.light);
  // The nose uses the head's pen, since it reaches down to 0.442 and the face ends at 0.43.
  head.Shape(Ellipse({0, 0.39}, 0.07, 0.052), socks);
}

void Bunny(Scene& scene, const Pen& pen) {
  const Palette& palette = scene.palette;
  const Hue& fur = scene.random.Chance(0.5) ? palette.violet : palette.coral;
  // The tail comes before the body, which hides its inner part.
  pen.Shape(Scallops({0.5, 0.62}, 0.17, 8), kCream);
  pen.Shape(Ellipse({0, 0.52}, 0.43, 0.43), fur.light).Shape(Ellipse({0, 0.6}, 0.27, 0.36), kCream);
  Posy(scene, pen.At({0, 0.5}, 0.19), 0);
  const Pen head = pen.At({0, -0.1}, 1, scene.random.Between(-0.12, 0.12));
  for (const Pen& side : pen.BothSides()) {
    side.Shape(Ribbon(Spline({{0.3, 0.2}, {0.32, 0.38}, {0.22, 0.48}}), 0.085, 0.075), fur.pale);
    const Pen foot = side.At({0.34, 0.82}, 1, 0.55);
    foot.Shape(Ellipse({}, 0.135, 0.19), fur.pale);
    foot.Shape(Ellipse({0, 0.05}, 0.07, 0.085), palette.rose.light);
    // The middle toe sits at -0.125 and the outer two at about -0.088, which sets the three in an
    // arc.
    for (const double x : {-0.068, 0.0, 0.068})
      foot.Shape(Circle({x, 0.55 * std::abs(x) - 0.125}, 0.029), palette.rose.light);
  }
  for (const Pen& side : head.BothSides()) {
    // The angle is drawn anew for each side, so the two ears seldom match.
    const Pen ear = side.At({0.12, -0.16}, 0.85, scene.random.Between(0.1, 0.42));
    ear.Shape(Petal(Tip::Round, 0.18), fur.light);
    ear.At({0, -0.1}, 0.78).Shape(Petal(Tip::Round, 0.125), palette.rose.light);
  }
  const Pen face = head.Shape(Blob({{0, -0.36},
                                    {0.3, -0.24},
                                    {0.45, 0.1},
                                    {0.3, 0.33},
                                    {0, 0.38},
                                    {-0.3, 0.33},
                                    {-0.45, 0.1},
                                    {-0.3, -0.24}}),
                              fur.light);
  face.Shape(Ellipse({0, 0.24}, 0.19, 0.19), kCream);
  for (const double x : {-0.2, 0.2}) {
    Eye(face.At({x, 0.01}, 0.085), palette.water.mid);
    face.Shape(Ellipse({1.5 * x, 0.17}, 0.07, 0.048), palette.rose.mid);
    face.Mirrored(x < 0).Line(Spline({{0, 0.17}, {0.02, 0.235}, {0.06, 0.255}, {0.1, 0.225}}));
  }
  face.At({0, 0.14}, 0.05).Shape(Heart(), palette.rose.mid);
  Blooms(scene, {{{0, -0.33}, 0.135}, {{-0.21, -0.28}, 0.1}, {{0.21, -0.28}, 0.1}}, head);
}

void Peacock(Scene& scene, const Pen& pen) {
  // The names bind to the palette's members in their declared order, so reordering those would
  // silently swap colours here.
  const auto& [rose, coral, gold, leaf, water, violet] = scene.palette;
  const Rgb vanes[] = {leaf.deep, leaf.light, water.light};
  // Three rows, long ones first, with shorter ones laid over them. The outermost feather of a row
  // is 12% smaller than its middle one: 1.16 against 1.32 in the first row, at 1.8 radians from
  // upright.
  for (int row = 0; row < 3; ++row) {
    const int pairs = 6 - row;
    // Counting down puts the middle feather on top. At i = 0 both sides give the same upright
    // feather, one over the other.
    for (int i = pairs; i >= 0; --i) {
      for (const Pen& side : pen.At({0, 0.3}).BothSides()) {
        const Pen feather =
            side.At({}, (1.32 - 0.3 * row) * (1 - 0.12 * i / pairs), 1.8 * i / pairs)
                .Shape(Petal(Tip::Flame, 0.14 + 0.022 * row), vanes[row]);
        const Pen eye = feather.At({0, -0.66}, 0.22 + 0.015 * row);
        eye.Shape(Petal(Tip::Round, 0.33), row % 2 ? coral.mid : gold.mid);
        eye.Shape(Circle({0, -0.62}, 0.19), violet.deep);
      }
    }
  }
  for (const Pen& side : pen.BothSides()) {
    side.Shape(Ribbon({{0.08, 0.7}, {0.09, 0.93}}, 0.028, 0.022), gold.deep);
    side.Shape(Ellipse({0.11, 0.94}, 0.075, 0.03), gold.deep);
    Leaf(side.At({0.14, 0.2}, 0.62, kPi - 0.3), violet, 0.22);
  }
  const Pen body = pen.Shape(
      Symmetric(Spline({{0.075, -0.25}, {0.085, 0.05}, {0.23, 0.38}, {0.2, 0.66}, {0, 0.8}})),
      water.deep);
  Scales(body, {{-0.25, 0.2}, {0.25, 0.8}}, 0.065, {water.deep, water.mid, water.light});
  // Repaints the neck and breast over the scales, down to y = 0.2 in the middle, so that they
  // begin below a rounded edge.
  body.Shape(Circle({0, -0.3}, 0.5), water.deep);
  // The middle plume comes last, over the other two, and the head drawn next covers the feet of
  // all three.
  for (const double angle : {-0.5, 0.5, 0.0})
    pen.At({0, -0.34}, 0.24, angle).Shape(Petal(Tip::Round, 0.17), rose.mid);
  pen.Shape(Ellipse({0, -0.27}, 0.135, 0.125), water.mid);
  for (const Pen& side : pen.BothSides()) ClosedEye(side.At({0.068, -0.29}, 0.036));
  pen.At({0, -0.25}, 0.15, kPi).Shape(Petal(Tip::Pointed, 0.26), gold.mid);
}

void Owl(Scene& scene, const Pen& pen) {
  const Hue &coat = scene.hue(0), &breast = scene.hue(1), &wings = scene.hue(2);
  const Hue& gold = scene.palette.gold;
  for (const Pen& side : pen.BothSides()) {
    // The wide, light tuft goes first and the steeper, dark one over it.
    for (const double angle : {1.0, 0.62})
      side.At({0.26, -0.58}, 0.5, angle)
          .Shape(Petal(Tip::Pointed, 0.2), angle < 1 ? coat.deep : coat.light);
  }
  const Pen body = pen.Shape(Blob({{0, -0.8},
                                   {0.46, -0.68},
                                   {0.62, -0.3},
                                   {0.63, 0.25},
                                   {0.42, 0.7},
                                   {0, 0.84},
                                   {-0.42, 0.7},
                                   {-0.63, 0.25},
                                   {-0.62, -0.3},
                                   {-0.46, -0.68}}),
                             coat.mid);
  Scales(body.Shape(Ellipse({0, 0.3}, 0.44, 0.5), kCream), {{-0.45, -0.05}, {0.45, 0.85}}, 0.088,
         {kCream, breast.light, breast.mid, breast.pale});
  // One draw serves both wings, so they open equally, by up to 0.3 from hanging straight down.
  const double spread = scene.random.Between(0, 0.3);
  for (const Pen& side : pen.BothSides()) {
    const Pen wing = side.At({0.54, -0.16}, 1, kPi - spread);
    for (int row = 0; row < 3; ++row) {
      for (const double angle : {-0.22, 0.2, 0.0}) {
        // Each row is shorter and fans wider than the one beneath: the middle feather goes from
        // 0.84 to 0.38, and the side angle 0.2 grows to 0.32. Side feathers are a little shorter
        // than the middle one, which is drawn last.
        wing.At({}, 0.84 - 0.23 * row - 0.4 * std::abs(angle), angle * (1 + 0.3 * row))
            .Shape(Petal(row ? Tip::Round : Tip::Flame, 0.11 + 0.045 * row),
                   std::array{wings.deep, wings.mid, wings.light}[row]);
      }
    }
    for (const double x : {0.12, 0.28, 0.2}) side.Shape(Ellipse({x, 0.84}, 0.045, 0.085), gold.mid);
  }
  for (const double x : {-0.28, 0.28}) {
    const Pen eye = pen.At({x, -0.34}, 0.32);
    const Pen disc = eye.Shape(Scallops({}, 1, 14), breast.pale);
    // Seven rays, each a fourteenth of a turn wide, leave gaps of the same width. They reach to 2
    // on a disc of 1 because the far side of each is straight and would fall short of the rim at
    // 1.
    for (const Pen& ray : disc.Around(7))
      ray.Shape({{}, Polar(2, -kPi / 14), Polar(2, kPi / 14)}, breast.light);
    eye.Shape(Circle({}, 0.66), kCream);
    Eye(eye.At({}, 0.48), gold.mid);
  }
  pen.At({0, -0.3}, 0.3, kPi).Shape(Petal(Tip::Flame, 0.24), gold.deep);
  for (const double angle : {-0.55, 0.55, 0.0}) {
    // The angle doubles as a flag: exactly 0 marks the middle petal, which is larger and golden.
    pen.At({0, -0.52}, angle ? 0.2 : 0.24, angle)
        .Shape(Petal(Tip::Round, 0.2), angle ? wings.light : gold.light);
  }
}

}  // namespace

void DrawAnimal(Scene& scene) {
  constexpr std::array kAnimals = {Bunny, Cat, Owl, Fox, Peacock};
  // The array's order decides which animal a number gets: 7 % 5 is 2, the owl. Inserting one
  // shifts the others.
  const auto animal = kAnimals[scene.number % kAnimals.size()];
  const Palette& palette = scene.palette;
  const double size = scene.tall() ? 470 : 405;
  // Feet end a little below this line: at 0.92 in a tall scene they come to 10 + 0.92 * 470, about
  // 442, against a ground of 404, so they stand in the grass and not on its edge.
  const double ground = 0.86 * size;
  const Pen pen = scene.pen.Mirrored(scene.random.Chance(0.5));
  Backdrop(scene,
           animal == Owl       ? scene.hue(4)
           : animal == Peacock ? palette.rose
                               : palette.water,
           scene.number / 2);
  Bower(scene, pen);
  if (scene.tall()) Butterfly(scene, pen.At({30, -660}, 170, 0.3), 0);

  // The owl perches: leaves first, leaning outwards by x / 700, then the branch over their lower
  // ends. The others get rows of grass.
  if (animal == Owl) {
    for (const double x : {-420, -300, 310, 430})
      Leaf(pen.At({x, ground + 10}, 150, x / 700), palette.leaf);
    pen.Shape(
        Ribbon(
            Spline(
                {{-540, ground + 50}, {-200, ground + 25}, {200, ground + 30}, {540, ground - 10}}),
            34, 22),
        palette.coral.dark);
  } else {
    // Starts 60 above the ground line and goes down in steps of 105 until the scene's bottom is
    // covered, each row overlapping the one behind it. The rows use the scene's own pen, which is
    // not mirrored with the animal.
    for (int i = 0; ground - 60 + 105 * i < scene.bottom; ++i) {
      scene.pen.Shape(Wave(scene, ground - 60 + 105 * i, 20, 700, 2.6 * i),
                      i % 2 ? palette.leaf.mid : palette.leaf.light);
    }
    // The peacock's fan spreads across this spot, so it gets no tulip.
    if (animal != Peacock)
      Tulip(pen.At({-365, ground + 30}, 380, -0.06), palette.rose, palette.leaf);
  }
  // Placed after the ground and before the flowers, which may overlap its feet.
  animal(scene, pen.At({0, 10}, size));
  for (const double x : {-410, 410})
    Posy(scene, pen.At({x, scene.bottom - 65}, scene.tall() ? 140 : 80), 1);
  if (scene.tall()) Posy(scene, pen.At({0, scene.bottom - 230}, 190), 0);
}

}  // namespace tessaly::sample
