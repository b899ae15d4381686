/*
 * Draws the shared motifs by laying filled shapes over one another from back to front, so the
 * order of the calls decides what stays visible. The flower painters build on PetalRing and Petal,
 * and Flower picks one of them by species and size. Functions that take a mutable Scene may draw
 * from its random generator, so adding, removing or reordering those draws changes everything
 * chosen later in the picture. Cells cuts the canvas into irregular polygons by clipping a box
 * once for each neighbouring site, using NearerTo.
 */
#include "sample/art/motifs.h"

#include <cmath>

namespace tessaly::sample {
namespace {

/// Below this radius, in the drawing's units, a motif's details would be too small to colour.
constexpr double kDetailed = 70;

// `offset` is a fraction of the spacing between petals, so a ring at 0.5 fills the gaps of a ring
// at 0.
void PetalRing(const Pen& pen, int count, double offset, const Path& petal, Rgb color) {
  for (const Pen& turned : pen.Around(count, offset)) turned.Shape(petal, color);
}

void Blossom(const Pen& pen, const Hue& petals, const Hue& heart) {
  for (const Pen& turned : pen.Around(5)) {
    turned.Shape(Petal(Tip::Notched, 0.43), petals.light);
    if (pen.scale() > 45) turned.At({}, 0.64).Shape(Petal(Tip::Flame, 0.27), petals.mid);
  }
  pen.Shape(Circle({}, 0.22), heart.mid);
}

void Daisy(const Pen& pen, const Hue& petals, const Hue& heart) {
  const int count = pen.scale() > kDetailed ? 10 : 6;
  // The width shrinks as the count grows, 0.17 for ten petals and about 0.28 for six, so the ring
  // stays equally full at both levels of detail.
  PetalRing(pen, count, 0.5, Petal(Tip::Round, 1.7 / count), petals.mid);
  PetalRing(pen, count, 0, Petal(Tip::Round, 1.7 / count), petals.pale);
  pen.Shape(Scallops({}, 0.36, count), heart.deep);
  pen.Shape(Circle({}, 0.2), heart.mid);
}

// Rings go from large to small, each covering the bases of the one before, and every second ring
// is turned by half a step. With four rings the scales are 1.05, 0.85, 0.65 and 0.45. `shades` has
// four entries, so `rings` must not exceed four.
void Dahlia(const Pen& pen, const Hue& petals, const Hue& heart) {
  const int count = pen.scale() > kDetailed ? 10 : 7;
  const Rgb shades[] = {petals.deep, petals.mid, petals.light, petals.pale};
  const int rings = pen.scale() > kDetailed ? 4 : 3;
  for (int ring = 0; ring < rings; ++ring) {
    PetalRing(pen.At({}, 1.05 - 0.8 * ring / rings), count, ring * 0.5,
              Petal(Tip::Flame, 2.3 / count), shades[ring]);
  }
  pen.Shape(Circle({}, 0.17), heart.mid);
}

void Rose(const Pen& pen, const Hue& petals, const Hue&) {
  const Path petal = Spline({{0, 0},
                             {-0.5, -0.42},
                             {-0.56, -0.74},
                             {-0.25, -0.93},
                             {0.02, -1},
                             {0.3, -0.92},
                             {0.58, -0.7},
                             {0.48, -0.4},
                             {0, 0}});
  const Rgb shades[] = {petals.light, petals.mid, petals.light, petals.mid};
  const int rings = pen.scale() > kDetailed ? 4 : 2;
  for (int ring = 0; ring < rings; ++ring) {
    // Five petals stand about 1.257 radians apart, so a turn of 0.63 per ring puts each ring's
    // petals in the gaps of the ring outside it.
    PetalRing(pen.At({}, 1 - 0.78 * ring / rings, ring * 0.63), ring < 3 ? 5 : 4, 0, petal,
              shades[ring]);
  }
  const Pen bud = pen.At({}, rings > 2 ? 0.22 : 0.32);
  bud.Shape(Circle({}, 1), petals.deep);
  // One bow runs from top to bottom, and two smaller ones that bend opposite ways lead back up
  // through the centre. The pieces must be joined in this order to make one closed swirl.
  bud.Shape(Joined(Joined(Bow({0, -1}, {0, 1}, 0.5), Bow({0, 1}, {}, 0.5)), Bow({}, {0, -1}, -0.5)),
            petals.pale);
}

void Sunflower(const Pen& pen, const Hue& petals, const Hue& heart) {
  const int count = pen.scale() > kDetailed ? 13 : 8;
  const Path petal = Petal(Tip::Pointed, 3.1 / count);
  // The back petals reach from 0.25 to 1.05 and the front ones from 0.22 to 0.98, so the darker
  // tips show beyond the front row. The heart of radius 0.48 then hides all the bases.
  for (const Pen& back : pen.Around(count, 0.5)) back.At({0, -0.25}, 0.8).Shape(petal, petals.deep);
  for (const Pen& top : pen.Around(count)) top.At({0, -0.22}, 0.76).Shape(petal, petals.mid);
  pen.Shape(Scallops({}, 0.48, count), heart.dark);
  if (pen.scale() > kDetailed)
    PetalRing(pen.At({}, 0.36), 8, 0, Petal(Tip::Round, 0.26), heart.mid);
  pen.Shape(Circle({}, pen.scale() > kDetailed ? 0.13 : 0.25), heart.light);
}

void Anemone(const Pen& pen, const Hue& petals, const Hue& heart) {
  // The offset also serves as a flag: 0.5 paints three deep petals behind, then 0 paints three
  // lighter ones in front.
  for (const double offset : {0.5, 0.0}) {
    for (const Pen& turned : pen.Around(3, offset)) {
      const Pen petal = turned.Shape(Petal(Tip::Round, 0.46), offset ? petals.deep : petals.mid);
      petal.Shape(Scallops({}, 0.66, 18), petals.pale);
    }
  }
  pen.Shape(Scallops({}, 0.36, 9), heart.dark);
  pen.Shape(Circle({}, 0.17), heart.light);
}

/// What is left of the polygon on `own`'s side of the line halfway to `other`.
Path NearerTo(const Path& polygon, Point own, Point other) {
  // Negative on `own`'s side, zero on the dividing line. The squared terms of p cancel, so the
  // value changes linearly along an edge, which makes the interpolation below exact.
  const auto beyond = [&](Point p) { return std::norm(p - own) - std::norm(p - other); };
  Path kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    if (beyond(a) <= 0) kept.push_back(a);
    // Adds the point where an edge crosses the line. With own at 0 and other at 4, an edge from 1
    // to 3 gives -8 and 8, hence a fraction of 0.5 and the point 2. A corner exactly on the line
    // gives a product of 0, so it is kept once and not added again here.
    if (beyond(a) * beyond(b) < 0) kept.push_back(Mix(a, b, beyond(a) / (beyond(a) - beyond(b))));
  }
  return kept;
}

}  // namespace

Path Petal(Tip tip, double width) {
  const double w = width;
  switch (tip) {
    case Tip::Pointed:
      // The factor 4 makes the half width peak at exactly w, at t = 0.5.
      return Symmetric(Trace(32, [&](double t) { return Point(4 * w * t * (1 - t), -t); }));
    case Tip::Flame:
      return Symmetric(Spline(
          {{0, 0}, {0.62 * w, -0.27}, {w, -0.57}, {0.78 * w, -0.77}, {0.28 * w, -0.91}, {0, -1}}));
    case Tip::Round:
      return Trace(96, [&](double t) {
        // The product of the two sines peaks at about 0.77, and 1.3 brings that back to 1, so the
        // petal is w wide at its broadest, two thirds of the way up.
        return Point(1.3 * w * std::sin(t * kTurn) * std::sin(t * kPi),
                     (std::cos(t * kTurn) - 1) / 2);
      });
    case Tip::Notched:
      return Symmetric(Spline(
          {{0, 0}, {0.66 * w, -0.33}, {w, -0.66}, {0.8 * w, -0.91}, {0.36 * w, -1}, {0, -0.91}}));
  }
  return {};
}

Path Heart() {
  return Symmetric(Spline(
      {{0, -0.5}, {0.2, -0.8}, {0.55, -0.88}, {0.9, -0.65}, {0.97, -0.2}, {0.6, 0.4}, {0, 0.92}}));
}

void Leaf(const Pen& pen, const Hue& hue, double width) {
  const auto bent = [](const Path& path) {
    // The sideways shift is zero at the base (y = 0) and the tip (y = -1) and largest halfway, at
    // -0.075, so the blade curves while both ends stay in place. Blade and veins must go through
    // the same bend to keep fitting.
    return Mapped(path, [](Point p) { return p + 0.3 * p.imag() * (1 + p.imag()); });
  };
  const Pen blade = pen.Shape(bent(Petal(Tip::Pointed, width)), hue.mid);
  // `scale * width` is half the blade's width in the drawing's units. At the default width of
  // 0.27, four veins need a scale above about 178.
  const int veins = pen.scale() * width > 48 ? 4 : pen.scale() * width > 30 ? 3 : 1;
  for (const double side : {-1, 1}) {
    for (int vein = 0; vein < veins; ++vein) {
      // Vein 0 starts below the base and colours the whole half. Later ones start higher, at
      // -0.195, -0.39 and -0.585 when there are four, and paint over what lies above them, leaving
      // stripes.
      const double y = vein ? -0.78 * vein / veins : 0.3;
      const Path rib = Trace(20, [&](double t) { return Point(0, std::lerp(-1.0, y, t)); });
      const Path edge = Spline({{0, y}, {side * 0.2, y - 0.13}, {side * 0.5, y - 0.5}});
      const Rgb shades[] = {hue.light, hue.mid, hue.deep};
      // The left half alternates light and mid, the right half mid and deep, so the two sides
      // differ along the whole midrib.
      blade.Shape(bent(Joined(Joined(rib, edge), {{side * 0.5, -1.2}})),
                  shades[(side > 0) + vein % 2]);
    }
  }
}

void Sprig(const Pen& pen, const Hue& hue) {
  const Path stem = Spline({{0, 0}, {0.03, -0.4}, {0.13, -0.76}});
  const Path leaf = Petal(Tip::Pointed, 0.25);
  pen.Line(stem);
  for (int pair = 0; pair < 4; ++pair) {
    // The joints sit at 0.25, 0.47, 0.69 and 0.91 of the stem, with leaves that shrink and lean
    // further towards the tip.
    const Pen joint = pen.At(Along(stem, 0.25 + 0.22 * pair), 0.3 - 0.02 * pair, 0.08 * pair);
    joint.Turned(-0.95).Shape(leaf, pair % 2 ? hue.light : hue.mid);
    joint.Turned(0.95).Shape(leaf, pair % 2 ? hue.mid : hue.deep);
  }
  pen.At(stem.back(), 0.26, 0.3).Shape(leaf, hue.light);
}

void Berries(const Pen& pen, const Hue& hue) {
  for (const Point berry :
       Path{{0, -0.92}, {-0.17, -0.77}, {0.18, -0.75}, {-0.2, -0.54}, {0.2, -0.52}}) {
    // Each stalk first rises along the middle to 0.24 below its berry and only then swings out, so
    // the stalks look like one branching stem.
    pen.Line(Spline({{0, 0}, {0, berry.imag() + 0.24}, berry}));
    pen.Shape(Circle(berry, 0.078), berry.real() < 0 ? hue.mid : hue.deep);
  }
}

void Flower(const Pen& pen, Species species, const Hue& petals, const Hue& heart) {
  // The order must match Species, whose value is the index. The array's type is deduced from the
  // functions, so all must share one signature, which is why Rose takes a heart it does not use.
  constexpr std::array kDraw = {Blossom, Daisy, Dahlia, Rose, Sunflower, Anemone};
  // Below a scale of 48 every species becomes a Blossom, the entry at index 0.
  kDraw[pen.scale() < 48 ? 0 : int(species)](pen, petals, heart);
}

void Posy(Scene& scene, const Pen& pen, int hue) {
  const Pen turned = pen.Turned(scene.random.Between(0, kTurn));
  for (const Pen& leaf : turned.Around(3)) Leaf(leaf.At({0, -0.5}, 1.15), scene.palette.leaf);
  Flower(turned, Species(scene.random.Below(kSpeciesCount)), scene.hue(hue), scene.palette.gold);
}

void Blooms(Scene& scene, const std::vector<Spot>& spots, const Pen& pen) {
  const int first = scene.random.Below(kSpeciesCount);
  // Counts down so that the first spot is painted last, on top. The index is signed so that the
  // loop can end at -1, and an empty list draws nothing.
  for (int i = int(spots.size()) - 1; i >= 0; --i) {
    Flower(pen.At(spots[i].centre, spots[i].radius, scene.random.Between(0, kTurn)),
           Species((first + i % 4) % kSpeciesCount), scene.hue(i % 4), scene.palette.gold);
  }
}

void Lotus(const Pen& pen, const Hue& petals) {
  const Rgb shades[] = {petals.pale, petals.light, petals.mid, petals.deep};
  const auto petal = [&](const Pen& at, Rgb outer, Rgb inner) {
    const Pen inside = at.Shape(Petal(Tip::Flame, 0.26), outer);
    // Tests the whole flower's scale and not the single petal's, so either all petals get an inner
    // one or none do.
    if (pen.scale() > 110) inside.At({}, 0.74).Shape(Petal(Tip::Pointed, 0.17), inner);
  };
  for (const Pen& side : pen.BothSides()) {
    for (const double angle : {0.28, 0.8}) petal(side.At({}, 1.05, angle), petals.deep, petals.mid);
  }
  for (int step = 3; step > 0; --step) {
    for (const Pen& side : pen.BothSides()) {
      // The side petals go from the outermost inwards, at about 1.56, 1.04 and 0.52 radians,
      // growing larger and paler. `step` stays within 1 to 3, which keeps both indices inside
      // `shades`.
      petal(side.At({}, 1 - 0.05 * step, 0.52 * step), shades[step - 1], shades[step]);
    }
  }
  petal(pen, petals.pale, petals.mid);
}

void Tulip(const Pen& pen, const Hue& petals, const Hue& leaves) {
  pen.Shape(Ribbon(Spline({{0, 0}, {-0.02, -0.4}, {0, -0.75}}), 0.02, 0.018), leaves.deep);
  for (const Pen& side : pen.BothSides()) Leaf(side.At({}, 0.58, 0.42), leaves, 0.14);
  const Pen head = pen.At({0, -0.68}, 0.32);
  head.At({}, 1.05).Shape(Petal(Tip::Flame, 0.3), petals.deep);
  const Path side = Splines({{{-0.1, 0}, {0.25, -0.05}, {0.44, -0.35}, {0.42, -0.95}},
                             {{0.42, -0.95}, {0.02, -0.68}, {-0.17, -0.3}, {-0.1, 0}}});
  // The side petal reaches past the middle to about x = -0.17, so the mirrored one drawn first
  // ends up partly under the lighter one.
  head.Mirrored().Shape(side, petals.mid);
  head.Shape(side, petals.light);
}

void Eye(const Pen& pen, Rgb iris) {
  pen.Shape(Circle({}, 1), iris);
  pen.Ink(Circle({}, 0.58));
  pen.Shape(Circle({0.24, -0.26}, 0.28), kCream);
}

void Cloud(const Pen& pen, Rgb color) {
  const Path corners = {{-0.8, 0.2},   {-0.7, -0.14}, {-0.28, -0.3},
                        {0.36, -0.24}, {0.72, -0.08}, {0.84, 0.2}};
  Path outline;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    // Starts at 1 because each bow needs the corner before it. The first and last corners share y
    // = 0.2, so the outline closes with a flat base.
    outline = Joined(outline, Bow(corners[i - 1], corners[i], 0.42));
  }
  pen.Shape(outline, color);
}

void Sun(const Pen& pen, const Hue& face, const Hue& rays) {
  PetalRing(pen, 10, 0.5, Petal(Tip::Flame, 0.2), rays.mid);
  PetalRing(pen, 10, 0, Petal(Tip::Flame, 0.2), rays.light);
  pen.Shape(Circle({}, 0.62), face.mid);
  pen.Shape(Circle({}, 0.46), face.light);
}

void Rays(const Scene& scene, Point centre, int count, Rgb even, Rgb odd) {
  scene.Background(even);
  // Each ray takes half of its share of the circle, so rays and gaps are equally wide. With 14
  // rays both span about 12.9 degrees.
  const double half = kPi / count / 2;
  for (const Pen& ray : scene.pen.At(centre).Around(count)) {
    ray.Shape({{}, Polar(2600, -half), Polar(2600, half)}, odd);
  }
}

void Halo(const Scene& scene, Point centre, const Hue& hue) {
  scene.Background(hue.mid);
  const Rgb shades[] = {kCream, hue.pale, hue.light, hue.pale, hue.light, hue.mid, hue.light};
  // The largest ring comes first, since each smaller one covers its middle. Ring 0 is the plain
  // cream disc of radius 370.
  for (int ring = scene.tall() ? 7 : 3; ring >= 0; --ring) {
    const double radius = 370 + 92 * ring;
    scene.pen.Shape(ring % 2 ? Scallops(centre, radius, 20 + 4 * ring) : Circle(centre, radius),
                    shades[ring % std::size(shades)]);
  }
}

void Backdrop(Scene& scene, const Hue& hue, int kind) {
  const Point corner(scene.right + 60, scene.bottom + 60);
  switch (kind % 4) {
    case 0:
      Halo(scene, {0, -20}, hue);
      // Returns early because Halo brings its own cream middle. The other kinds go on to the
      // scalloped disc below.
      return;
    case 1:
      Rays(scene, {}, 14, hue.pale, hue.light);
      break;
    case 2:
      scene.Background(hue.light);
      Scales(scene.pen, {-corner, corner}, 72, {hue.pale, hue.light, hue.mid, hue.light});
      break;
    default:
      scene.Background(hue.deep);
      for (const Cell& cell : Cells(scene, 125)) {
        // The x position doubles as the angle, which turns neighbouring stars differently without
        // another random draw.
        scene.pen.At(cell.centre, scene.random.Between(22, 38), cell.centre.real())
            .Shape(Star({}, 1, 0.5, 5), scene.palette.gold.light);
      }
  }
  scene.pen.Shape(Scallops({}, 445, 28), hue.pale);
  scene.pen.Shape(Circle({}, 398), kCream);
}

void Tablecloth(const Scene& scene, double top, const Hue& hue) {
  const Pen cloth = scene.pen.Shape(
      Box({-scene.right - 20, top}, {scene.right + 20, scene.bottom + 20}), hue.pale);
  // The stripes fan out from a point 600 above the cloth's edge. They are 270 wide and 540 apart
  // at the far end, so stripes and gaps match.
  for (int i = -4; i <= 4; ++i) {
    cloth.At({0, top - 600})
        .Shape({{}, Point(540 * i - 135, 1800), Point(540 * i + 135, 1800)}, hue.light);
  }
}

void Bower(Scene& scene, const Pen& pen) {
  const Point corner(scene.right - 50, 50 - scene.bottom);
  const double size = scene.tall() ? 1.5 : 1;
  // Chosen once before the loop so that both sprigs take the same direction. Each Posy makes its
  // own draws, so the two flowers may differ.
  const bool hanging = scene.random.Chance(0.5);
  for (const Pen& side : pen.BothSides()) {
    Sprig(side.At(corner, 320 * size, hanging ? kPi + 0.1 : -1.72), scene.palette.leaf);
    Posy(scene, side.At(corner, 95 * size), 2);
  }
}

Path Wave(const Scene& scene, double y, double height, double length, double phase) {
  const double edge = scene.right + 20;
  const Path top = Trace(200, [&](double t) {
    const double x = std::lerp(-edge, edge, t);
    return Point(x, y + height * std::sin(kTurn * x / length + phase));
  });
  // The two lower corners follow the end of the wavy edge, right before left, so that the outline
  // does not cross itself.
  return Joined(top, {{edge, scene.bottom + 300}, {-edge, scene.bottom + 300}});
}

std::vector<Cell> Cells(Scene& scene, double spacing) {
  constexpr int kReach = 2;  // No site farther away in the grid can touch a cell.
  // Rounding down makes cells slightly wider than `spacing`. If the spacing exceeds a side of the
  // canvas, the product is 0 and the result is empty.
  const int columns = int(2 * scene.right / spacing), rows = int(2 * scene.bottom / spacing);
  const Point corner(scene.right, scene.bottom);
  Path sites;
  for (int i = 0; i < columns * rows; ++i) {
    const int row = i / columns;
    // The jitter keeps each site within its own grid square: x stays between 0.03 and 0.57 in even
    // rows and between 0.43 and 0.97 in odd ones. The fixed reach below relies on this. Braces
    // also guarantee that x is drawn before y, which parentheses would not.
    const Point inGrid{i % columns + 0.3 + 0.4 * (row % 2) + scene.random.Between(-0.27, 0.27),
                       row + 0.5 + scene.random.Between(-0.3, 0.3)};
    sites.push_back(
        Point(2 * scene.right * inGrid.real() / columns, 2 * scene.bottom * inGrid.imag() / rows) -
        corner);
  }

  std::vector<Cell> cells;
  for (int i = 0; i < columns * rows; ++i) {
    Path outline = Box(-1.02 * corner, 1.02 * corner);
    for (int down = -kReach; down <= kReach; ++down) {
      for (int across = -kReach; across <= kReach; ++across) {
        // Near the sides this index can run over into an adjacent row. That only adds a comparison
        // with another real site, which cannot cut away anything that belongs to this cell.
        const int other = i + down * columns + across;
        if (other == i || other < 0 || other >= columns * rows) continue;
        outline = NearerTo(outline, sites[i], sites[other]);
      }
    }
    cells.push_back({sites[i], outline});
  }
  return cells;
}

void Scales(const Pen& pen, Bounds bounds, double size, const std::vector<Rgb>& rowColors) {
  const Point extent = bounds.max - bounds.min;
  const double middle = bounds.min.real() + extent.real() / 2;
  // Centres are two sizes apart, hence the division by 4 for half the width. A width of 1000 at
  // size 72 gives 4, with even rows reaching 576 to either side.
  const int reach = int(std::ceil(extent.real() / size / 4));
  // Rows go from bottom to top so that each one overlaps the row beneath it. `rowColors` must not
  // be empty, because its size is the divisor that picks the colour.
  for (int row = int(extent.imag() / size / 1.1); row >= 0; --row) {
    for (int column = -reach; column <= reach - row % 2; ++column) {
      const Point centre(middle + size * (2 * column + row % 2),
                         bounds.min.imag() + 1.1 * size * row);
      pen.Shape(Ellipse(centre, 1.02 * size, 1.2 * size), rowColors[row % rowColors.size()]);
    }
  }
}

}  // namespace tessaly::sample
