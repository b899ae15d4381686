/*
 * Paints wide slides from a constant table whose rows hold the words, a background colour and a
 * pointer to the function that paints the picture. Banner::Draw builds a fresh scene, lays down
 * the ground, rings and sparkles, lets the row's function add its picture, and sets the text last.
 * The picture functions take their colours from the scene's palette and hues, so Draw must fill
 * those first. Shapes cover what was painted before them, which makes call order depth order.
 */
#include "sample/art/banners.h"

#include "engine/core/assets.h"
#include "sample/art/families.h"
#include "sample/art/motifs.h"
#include "sample/drawing/lettering.h"

namespace tessaly::sample {
namespace {

constexpr double kAspect = 2.2;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Point kArtCentre(275, 0);

// Cubing the sine and cosine keeps their signs but pulls the points between the axes inwards,
// which leaves four sharp tips at `radius`. An eighth of a turn round, both parts are down to
// about 0.35.
Path Sparkle(Point centre, double radius) {
  return Trace(48, [&](double t) {
    return centre +
           radius * Point(std::pow(std::sin(t * kTurn), 3), std::pow(std::cos(t * kTurn), 3));
  });
}

void DailyArt(Scene& scene, const Pen& pen) {
  Sun(pen.At({130, -110}, 125), scene.palette.gold, scene.palette.coral);
  Cloud(pen.At({-150, 120}, 95), kWhite);
  Balloon(scene, pen.At({-5, 0}, 195, 0.06), 0);
  Balloon(scene, pen.At({-185, -105}, 68, -0.1), 3);
  Cloud(pen.At({160, 150}, 120).Mirrored(), kWhite);
}

void Garland(Scene& scene, const Pen& pen) {
  const Palette& palette = scene.palette;
  Sprig(pen.At({-60, 225}, 190, -1.3), palette.leaf);
  Sprig(pen.At({195, 150}, 220, -0.1), palette.leaf);
  Leaf(pen.At({60, 205}, 110, -0.6), palette.leaf);
  Flower(pen.At({-45, 215}, 60), Species::Blossom, palette.violet, palette.gold);
  Flower(pen.At({60, 205}, 74), Species::Daisy, palette.coral, palette.gold);
  Flower(pen.At({180, 165}, 98), Species::Rose, palette.rose, palette.gold);
}

void PremiumArt(Scene& scene, const Pen& pen) {
  const Palette& palette = scene.palette;
  const Pen crown = pen.At({-10, -20}, 175, -0.12);
  const Path peaks = {{-0.92, -0.36}, {-0.5, -0.6}, {0, -0.84}, {0.5, -0.6}, {0.92, -0.36}};
  // This order puts points 1 and 3, in deep gold, behind their neighbours and the middle one in
  // front. The feet are 0.6 wide but stand 0.22 apart, so the points overlap; the band painted
  // later hides the feet.
  for (const int i : {1, 3, 0, 4, 2}) {
    const Point foot(0.22 * (i - 2), 0.5), peak = peaks[i];
    const Path point = Joined(Bow(foot - 0.3, peak, 0.02), Bow(peak, foot + 0.3, 0.02));
    crown.Shape(point, i % 2 ? palette.gold.deep : palette.gold.mid);
    crown.Shape(Circle(peak, 0.095), kCream);
  }
  crown.At({0, 0.32}, 0.5).Shape(Petal(Tip::Pointed, 0.24), palette.rose.mid);
  crown.Shape(RoundedBox({-0.8, 0.38}, {0.8, 0.68}, 0.12), palette.gold.light);
  for (int i = -2; i <= 2; ++i) {
    crown.Shape(Circle({0.29 * i, 0.53}, 0.08), i % 2 ? palette.water.mid : palette.rose.mid);
  }
  Garland(scene, pen);
}

void ButterflyArt(Scene& scene, const Pen& pen) {
  Garland(scene, pen);
  Butterfly(scene, pen.At({-10, -15}, 190, 0.22), 0);
}

void ShopArt(Scene& scene, const Pen& pen) {
  for (int i = 0; i < 5; ++i) {
    const Hue& hue = scene.hue(i);
    const Pen pencil = pen.At({0, 330}, 490 - 22 * std::abs(i - 2), 0.2 * (i - 2));
    pencil.Shape({{-0.062, -0.8}, {0, -1}, {0.062, -0.8}}, 0xFBE3C4)
        .Shape(Circle({0, -1}, 0.08), hue.deep);
    // The middle facet goes last, over the other two. Adding 1 turns facets -1, 0 and 1 into
    // light, mid and deep.
    for (const int facet : {-1, 1, 0}) {
      pencil.Shape(Ribbon({{0.042 * facet, 0}, {0.042 * facet, -0.8}}, 0.021, 0.021),
                   std::array{hue.light, hue.mid, hue.deep}[facet + 1]);
    }
  }
  Garland(scene, pen);
}

void MandalaArt(Scene& scene, const Pen& pen) { Mandala(scene, pen.At({50, 0}, 275), 2); }

void WinterArt(Scene& scene, const Pen& pen) {
  const Palette& palette = scene.palette;
  Pine(pen.At({-135, 195}, 200), palette.leaf, palette.coral.dark);
  Pine(pen.At({160, 190}, 240), palette.leaf, palette.coral.dark);
  // Painted after the back pines and before the front tree, so the snow lies in front of the
  // former and behind the latter.
  scene.pen.Paint(Wave(scene, 200, 18, 900, 2.6), kWhite);
  const Pen tree = pen.At({10, 215}, 380);
  Pine(tree, Hue(0x6FE0A0), palette.coral.dark);
  const Path baubles = {{-0.19, -0.23}, {0.02, -0.2},   {0.2, -0.24}, {-0.1, -0.44},
                        {0.11, -0.46},  {-0.05, -0.66}, {0.06, -0.75}};
  for (int i = 0; const Point bauble : baubles)
    tree.Shape(Circle(bauble, 0.04), scene.hue(i++).mid);
  // Pine puts its highest tip at (0, -1), so the star sits right on it.
  tree.Shape(Star({0, -1}, 0.12, 0.058, 5), palette.gold.mid);
}

// Rows are positional and follow the field order of Banner, and Banners() hands them out in this
// order. A title needs both its lines, since Draw sets two. An empty button text leaves the button
// out and moves the other text down.
constexpr Banner kBanners[] = {
    {"daily",
     5,
     "",
     {"A new picture", "every day"},
     "Take a quiet moment",
     "Colour today",
     0xFC8FC8,
     DailyArt},
    {"premium",
     3,
     "",
     {"Become a VIP,", "colour it all"},
     "Every picture, no ads",
     "See plans",
     0xA98BE8,
     PremiumArt},
    {"butterflies",
     4,
     "butterflies",
     {"Butterfly", "garden"},
     "Wings waiting for colour",
     "",
     0x5CC8C0,
     ButterflyArt},
    {"shop",
     1,
     "",
     {"Find every", "last spot"},
     "Hint packs for tricky pictures",
     "Visit the shop",
     0xFF9B85,
     ShopArt},
    {"mandalas",
     2,
     "https://en.wikipedia.org/wiki/Mandala",
     {"The story of", "the mandala"},
     "Circles that calm the mind",
     "Read more",
     0xF27DAE,
     MandalaArt},
    {"winter",
     6,
     "",
     {"Warm winter", "wishes"},
     "From all of us at Tessaly",
     "",
     0x7FB2F0,
     WinterArt},
};

}  // namespace

Drawing Banner::Draw() const {
  Drawing drawing{.height = Drawing::kWidth / kAspect, .lineWidth = 2};
  Scene scene(drawing, 0, 3);
  const Palette& palette = scene.palette = Palette::Numbered(0);
  // Must precede the picture, because subjects ask for hues by index.
  scene.hues = {palette.rose, palette.coral, palette.gold, palette.water, palette.violet};

  const Pen& pen = scene.pen;
  pen.Paint(Circle({}, 600), ground);
  // The largest ring goes first so that the smaller ones stay visible. The share of white climbs
  // towards the centre: about 0.07, 0.20, 0.38 and 0.62.
  for (int ring = 0; ring < 4; ++ring) {
    pen.Paint(Scallops(kArtCentre, 440 - 75 * ring, 30 - 4 * ring),
              Blend(ground, kWhite, 0.07 * (ring + 1) * (1 + 0.4 * ring)));
  }
  for (const auto& [centre, radius] : {std::pair<Point, double>{{20, -175}, 20},
                                       {{55, -135}, 10},
                                       {{-15, 135}, 14},
                                       {{455, -190}, 14}}) {
    pen.Paint(Sparkle(centre, radius), kWhite);
  }
  art(scene, pen.At(kArtCentre));

  const std::string bold = Assets::Path("fonts/Quicksand-Bold.ttf");
  const Pen text = pen.At({-435, button.empty() ? -45.0 : -92.0});
  const Rgb deep = Hue(ground).deep;
  for (int line = 0; line < 2; ++line) {
    const Path letters = Lettering(bold, title[line]);
    // A darker copy 3 units lower shows as a shadow under the white letters.
    text.At({0, 72.0 * line + 3}, 68).Paint(letters, Blend(ground, deep, 0.7));
    text.At({0, 72.0 * line}, 68).Paint(letters, kWhite);
  }
  text.At({2, 130}, 31).Paint(Lettering(bold, subtitle), Hue(ground).dark);
  if (!button.empty()) {
    const Path label = Lettering(bold, button);
    // The label is measured at size 1, hence the factor 30. It starts at 34, and 68 leaves that
    // margin on both sides: a label 5 wide gives a box of 218 with text from 34 to 184. The corner
    // radius is half the height of 66, which makes a pill.
    text.Paint(RoundedBox({0, 168}, {30 * BoundsOf(label).max.real() + 68, 234}, 33), kWhite);
    text.At({34, 211}, 30).Paint(label, deep);
  }
  return drawing;
}

std::span<const Banner> Banners() { return kBanners; }

}  // namespace tessaly::sample
