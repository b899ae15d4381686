/*
 * Composes whole pictures from the shared motifs: mandalas, tiled panels, stained glass and
 * mosaics. A mandala is painted from the rim inwards, and each tier bends upright petal designs
 * into ring slices through Slice, while Band separates it from the tier outside. The Draw
 * functions vary their layout with the scene's number and shape, and most also take random choices
 * from the scene. Those choices come from one running sequence, so their order is part of the
 * result.
 */
#include <cmath>

#include "sample/art/families.h"
#include "sample/art/motifs.h"

namespace tessaly::sample {
namespace {

/// One of the equal slices of a ring. Its ornaments are designed upright, x from -1 to 1 and y from
/// 0 at the inner edge to -1 at the outer, and bent to fit.
struct Slice {
  Path Bend(const Path& path, double scale = 1) const {
    // Height becomes radius and x becomes an angle, so x = 1 lands on the slice's border. With 12
    // slices that is 15 degrees from the middle line. A scale below 1 shrinks the design towards
    // the middle of the inner edge.
    return Mapped(path, [&](Point p) {
      return Polar(inner - p.imag() * scale * (outer - inner), p.real() * scale * kPi / count);
    });
  }

  /// A pen at that height on the slice's middle line, whose unit is the ring's thickness.
  Pen At(const Pen& pen, double height, double scale, double angle = 0) const {
    // `height` may leave the range 0 to 1, since lerp extrapolates: -0.05 starts an ornament just
    // inside the inner edge.
    return pen.At({0, -std::lerp(inner, outer, height)}, scale * (outer - inner), angle);
  }

  double inner, outer;
  int count;
};

Path Arch(int kind) {
  // Right halves, running from the foot to the tip. The last has two splines that meet at (0.6,
  // -0.6), which gives the arch a corner there.
  const std::vector<Path> halves[] = {
      {{{1, -0.05}, {1.02, -0.36}, {0.72, -0.64}, {0.22, -0.85}, {0, -1}}},
      {{{1, -0.05}, {0.92, -0.4}, {0.56, -0.75}, {0, -1}}},
      {{{1, -0.05}, {1, -0.4}, {0.82, -0.74}, {0.45, -0.93}, {0.12, -0.985}, {0, -0.99}}},
      {{{1, -0.05}, {1.02, -0.3}, {0.88, -0.52}, {0.6, -0.6}},
       {{0.6, -0.6}, {0.52, -0.77}, {0.2, -0.9}, {0, -1}}},
  };
  // The extra point at y = 0.08 carries the foot a little past the inner edge, so that whatever is
  // drawn inside the ring later covers it without a gap.
  return Symmetric(Joined({{1, 0.08}}, Splines(halves[kind % std::size(halves)])));
}

void FrontPetal(const Pen& pen, const Slice& slice, int arch, int ornament, const Hue& hue,
                const Hue& accent) {
  const Pen petal = pen.Shape(slice.Bend(Arch(arch)), ornament % 2 ? hue.light : hue.mid);
  // Ring thickness in the drawing's units. Thinner petals get one simple ornament instead of
  // nested ones.
  const bool roomy = (slice.outer - slice.inner) * pen.scale() > 62;
  if (!roomy) {
    slice.At(petal, -0.05, 0.7).Shape(Petal(Tip::Round, 0.2), accent.pale);
    return;
  }
  // The parity of `ornament` swaps the contrast: odd ones set a deep inner petal in a light one,
  // even ones a pale inner petal in a mid one.
  const Pen inner = petal.Shape(slice.Bend(Arch(arch), 0.74), ornament % 2 ? hue.deep : hue.pale);
  switch (ornament) {
    case 0:
      inner.Shape(slice.Bend(Arch(arch), 0.44), accent.mid);
      break;
    case 1:
      slice.At(inner, -0.04, 0.58).Shape(Petal(Tip::Round, 0.22), accent.light);
      break;
    case 2:
      // The angle 0 comes last so that the larger middle petal lies over the two at its sides, and
      // being zero it also selects the size and colour.
      for (const double angle : {-0.75, 0.75, 0.0}) {
        slice.At(inner, -0.03, angle ? 0.42 : 0.58, angle)
            .Shape(Petal(Tip::Round, 0.21), angle ? accent.light : accent.mid);
      }
      break;
    default:
      slice.At(inner, 0.27, 0.17).Shape(Circle({}, 1), accent.light);
  }
}

void Band(Scene& scene, const Pen& pen, const Slice& slice, const Hue& hue, const Hue& accent) {
  // This fills the whole disc, not just the ring, so the caller must paint the inside afterwards.
  const Pen band = pen.Shape(Circle({}, slice.outer), hue.deep);
  const int kind = scene.random.Below(3);
  if (kind == 0) {
    for (const Pen& bead : band.Around(slice.count)) {
      slice.At(bead, 0.5, 0.53).Shape(Circle({}, 1), accent.pale);
    }
  } else if (kind == 1) {
    band.Shape(Star({}, slice.outer * 1.005, slice.inner * 0.99, slice.count), accent.light);
  } else {
    // The block spans half of the slice, so blocks and gaps are equally wide, and it overshoots
    // both edges by a fifth of the thickness.
    const Path block = Box({-0.5, 0.2}, {0.5, -1.2});
    for (const Pen& at : band.Around(slice.count)) at.Shape(slice.Bend(block), accent.light);
  }
}

/// Two rows of petals, the back one showing between the tips of the front one.
void Tier(Scene& scene, const Pen& pen, const Slice& slice, const Hue& back, const Hue& front) {
  // All three choices are drawn before any size test, so a small tier uses up as many random
  // numbers as a large one.
  const int backArch = scene.random.Below(4), frontArch = scene.random.Below(4);
  const int ornament = scene.random.Below(4);
  const bool roomy = (slice.outer - slice.inner) * pen.scale() > 75;
  for (const Pen& at : pen.Around(slice.count, 0.5)) {
    const Pen petal = at.Shape(slice.Bend(Arch(backArch)), back.mid);
    if (!roomy) continue;
    if (backArch % 2) {
      petal.Shape(slice.Bend(Arch(backArch), 0.8), back.pale);
    } else {
      slice.At(petal, 0.2, 0.62).Shape(Petal(Tip::Round, 0.19), back.pale);
    }
  }
  // The front row is 78 percent as tall, which lets the back tips show. FrontPetal measures this
  // shorter height, so it needs a full thickness of about 79.5 to add its details, while the back
  // row needs 75.
  const Slice shorter{slice.inner, std::lerp(slice.inner, slice.outer, 0.78), slice.count};
  for (const Pen& at : pen.Around(slice.count)) {
    FrontPetal(at, shorter, frontArch, ornament, front, back);
  }
}

void Tile(const Pen& pen, int design, const Hue& ground, const Hue& main, const Hue& accent) {
  const Pen tile = pen.Shape(Box({-1, -1}, {1, 1}), ground.pale);
  for (const Pen& corner : tile.Around(4)) {
    corner.Shape(Scallops({1, 1}, 0.56, 12), ground.mid);
    corner.Shape(Circle({1, 1}, 0.3), accent.light);
  }
  if (design % 3 == 0) {
    tile.Shape(Star({}, 1.01, 0.8, 8), accent.light);
    // The quotient is the species, so a design divisible by 3 must stay below 18.
    Flower(tile.At({}, 0.68), Species(design / 3), main, accent);
  } else if (design % 3 == 1) {
    for (const Pen& at : tile.Around(4, 0.5)) Leaf(at.At({}, 0.87), accent, 0.2);
    for (const Pen& at : tile.Around(4)) {
      at.Shape(Petal(Tip::Flame, 0.32), main.mid);
      at.At({}, 0.75).Shape(Petal(Tip::Round, 0.22), main.pale);
    }
    tile.Shape(Circle({}, 0.2), accent.mid);
  } else {
    tile.Shape(Scallops({}, 0.92, 8), main.light);
    for (const Pen& at : tile.Around(8)) {
      for (const Pen& half : at.BothSides()) {
        half.Shape({{}, Polar(0.45, kPi / 8), {0, -0.8}}, design % 2 ? accent.mid : main.deep);
      }
      // Repaints one of the two halves just drawn, so each point of the star looks folded along
      // its middle.
      at.Shape({{}, Polar(0.45, kPi / 8), {0, -0.8}}, accent.pale);
    }
    tile.Shape(Circle({}, 0.18), ground.deep);
  }
}

/// A border of small panes. Returns a pen for the window inside it.
Pen WindowFrame(Scene& scene) {
  constexpr double kBorder = 48;
  const Point inner(scene.right - kBorder, scene.bottom - kBorder);
  Rays(scene, {}, scene.tall() ? 26 : 18, scene.palette.gold.mid, scene.palette.coral.deep);
  // The radius is drawn at random only when the scene is not tall, so the two formats leave the
  // random sequence in different states.
  return scene.pen.Shape(
      RoundedBox(-inner, inner, scene.tall() ? 440 : scene.random.Between(20, 240)), kCream);
}

}  // namespace

void Mandala(Scene& scene, const Pen& pen, int tiers) {
  // Dividing by the scale keeps the band 21 of the drawing's units wide at every mandala size.
  const double bandWidth = 21 / pen.scale();
  // The heart and the tiers together fill the radius exactly. Two tiers give a heart of about
  // 0.283 and steps of about 0.358.
  const double heart = 0.85 / (tiers + 1);
  const double step = (1 - heart) / tiers;
  const int symmetry = scene.random.Chance(0.5) ? 4 : 6;
  for (int tier = 0; tier < tiers; ++tier) {
    const double edge = 1 - tier * step, inner = edge - step;
    // Estimates how many petals about as wide as the tier is thick fit around it, then crowds them
    // by 15 to 50 percent.
    const int wanted = int(kTurn * (inner + step / 3) / step * scene.random.Between(1.15, 1.5));
    // Rounds to the nearest multiple of the symmetry, and at least twice it, so that all tiers
    // repeat together. A wanted 17 becomes 18 for a symmetry of 6 and 16 for 4.
    const int count = std::max(2, (wanted + symmetry / 2) / symmetry) * symmetry;
    const double outer = tier ? edge - bandWidth : edge;
    Pen ring = pen;
    if (tier) {
      Band(scene, pen, {outer, edge, 2 * count}, scene.hue(tier % 4), scene.palette.gold);
      // Covers the inside of the band's disc and the feet of the tier outside it, so it has to
      // come after Band and before Tier.
      ring = pen.Shape(Circle({}, outer), scene.night());
    }
    Tier(scene, ring, {inner, outer * 1.008, count}, scene.hue((tier + 1) % 4),
         scene.hue(tier % 4));
  }
  const Pen centre = pen.Shape(Circle({}, heart), scene.night()).At({}, heart * 1.02);
  for (const double offset : {0.5, 0.0}) {
    for (const Pen& at : centre.Around(symmetry, offset)) {
      at.Shape(Petal(Tip::Flame, 1.5 / symmetry), offset ? scene.hue(1).mid : scene.hue(0).light);
      if (!offset) at.At({}, 0.72).Shape(Petal(Tip::Round, 0.17), scene.hue(0).deep);
    }
  }
  centre.Shape(Circle({}, 0.24), scene.palette.gold.mid);
}

void DrawMandala(Scene& scene) {
  scene.Background(scene.number % 3 == 2 ? scene.night() : scene.hue(4).pale);
  const Scene twin = scene;  // Copies make the same choices, so the corners match.
  for (const Pen& side : scene.pen.BothSides()) {
    for (const Pen& end : side.Around(2)) {
      Scene copy = twin;
      const Point corner(scene.right, scene.bottom);
      if (scene.tall()) {
        Flower(end.At({440, 440}, 125), Species::Dahlia, scene.hue(1), scene.palette.gold);
      } else {
        Mandala(copy, end.At(corner, 205), 1);
      }
    }
  }
  if (scene.tall()) {
    for (const Pen& end : scene.pen.Around(2)) {
      Scene copy = twin;
      Mandala(copy, end.At({0, scene.bottom - 70}, 440), 2);
    }
  }
  // Nothing has drawn from `scene` itself so far, so this mandala starts from the same random
  // state as the copies and gets the same symmetry.
  Mandala(scene, scene.pen.At({}, 485), scene.tall() ? 2 + scene.number % 2 : 2 + scene.number % 3);
}

void DrawTiles(Scene& scene) {
  scene.Background(kCream);
  const int across = scene.tall() ? 3 : 3 + scene.number % 2;
  const int down = scene.tall() ? 7 : across;
  // Slightly more than an equal share of the width, so the outer tiles run past the canvas edge
  // and leave no strip of background.
  const double size = 2.02 * scene.right / across;
  // The limit leaves room for the `ring % 3` added below: `first` is at most 14, so the design is
  // at most 16 and its species at most 5.
  const int first = scene.random.Below(3 * kSpeciesCount - 3);
  for (int row = 0; row < down; ++row) {
    for (int column = 0; column < across; ++column) {
      const Point place(column - (across - 1) / 2.0, row - (down - 1) / 2.0);
      // Tiles equally far from the middle, counted in steps along rows and columns, share a design
      // and colour, which makes the panel symmetric. In a grid of three the corners are ring 2.
      const int ring = int(std::abs(place.real()) + std::abs(place.imag()));
      Tile(scene.pen.At(place * size, size / 2), first + ring % 3, scene.hue(0),
           scene.hue(1 + ring % 3), scene.hue(4));
    }
  }
}

void DrawStainedGlass(Scene& scene) {
  const Palette& palette = scene.palette;
  const Pen window = WindowFrame(scene);
  const Hue& glass = scene.random.Chance(0.5) ? palette.water : palette.violet;
  const Rgb glow[] = {palette.gold.pale, glass.pale, glass.light,
                      glass.mid,         glass.deep, glass.dark};
  for (const Cell& cell : Cells(scene, scene.random.Between(70, 100))) {
    const double distance = std::abs(cell.centre) / std::hypot(scene.right, scene.bottom);
    // Panes darken outwards, and the random part blurs the steps. At distance 0.5 the sum runs
    // from 2.5 to 4.1, so the index is 2, 3 or 4.
    window.Shape(cell.outline, glow[std::min(5, int(5 * distance + scene.random.Between(0, 1.6)))]);
  }
  const Pen disc = window.Shape(Circle({}, 385), palette.rose.mid);
  for (const Pen& at : disc.Around(12))
    at.Shape({{}, Polar(500, -0.13), Polar(500, 0.13)}, palette.rose.light);
  const Pen light = window.Shape(Circle({}, 350), palette.gold.pale);
  // The rays start 120 below the disc's centre, so their length of 600 is needed to pass its far
  // edge, 470 away.
  for (const Pen& at : light.At({0, 120}).Around(11)) {
    at.Shape({{}, Polar(600, -0.143), Polar(600, 0.143)}, palette.gold.light);
  }

  switch (scene.number % 6) {
    case 0:
      for (int i = 0; i < 4; ++i) {
        // Each wave covers everything below its edge, so they must go from the highest down for
        // all four to show.
        light.Shape(Wave(scene, 130 + 55 * i, 12, 260, 2.5 * i),
                    i % 2 ? palette.water.mid : palette.water.light);
      }
      for (const Pen& side : window.BothSides())
        Leaf(side.At({0, 170}, 340, 1.85), palette.leaf, 0.22);
      Lotus(window.At({0, 170}, 390), palette.rose);
      break;
    case 1:
      for (const Pen& side : window.BothSides())
        Tulip(side.At({30, 420}, 600, 0.36), palette.violet, palette.leaf);
      Tulip(window.At({0, 460}, 770), palette.rose, palette.leaf);
      break;
    case 2:
      Mandala(scene, window.At({}, 440), 2);
      break;
    case 3:
      Fish(scene, window.At({}, 360, 0.2), scene.number);
      break;
    case 4:
      for (const Pen& at : window.Around(6)) Leaf(at.At({0, -150}, 290), palette.leaf);
      Flower(window.At({}, 310), Species::Sunflower, palette.gold, palette.coral);
      break;
    default:
      Butterfly(scene, window.At({0, 10}, 370), 0);
  }
}

void DrawMosaic(Scene& scene) {
  scene.Background(kCream);
  // The spacing is the side of a square holding one share of the canvas area, so the scene's
  // number sets roughly how many cells there are.
  for (const Cell& cell : Cells(scene, std::sqrt(4 * scene.right * scene.bottom / scene.number))) {
    const double petals = 1 + 0.22 * std::abs(std::cos(4 * AngleOf(cell.centre)));
    // Dividing by the lobed factor pushes the rings outwards in eight directions. At distance 105
    // a cell is in ring 5 where the factor is 1, but in ring 4 where it is 1.22.
    const int ring = int(std::abs(cell.centre) / petals / 21);
    const Hue& hue = scene.hue(ring / 5);
    scene.pen.Shape(cell.outline,
                    std::array{hue.dark, hue.deep, hue.mid, hue.light, hue.pale}[ring % 5]);
  }
}

}  // namespace tessaly::sample
