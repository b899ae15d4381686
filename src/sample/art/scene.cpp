/*
 * Sets up what a picture is drawn with: a pen at the canvas's middle, a random stream, a palette
 * and a shuffled list of hues. The constructor takes its random choices from the seeded stream, so
 * the same seed brings the same colours and leaves the stream at the same point for the drawing
 * code that uses it next.
 */
#include "sample/art/scene.h"

#include <utility>

namespace tessaly::sample {
namespace {

constexpr Rgb kPalettes[][6] = {
    {0xF26D9C, 0xFF9478, 0xFFCB5C, 0x6DBE85, 0x55BFD0, 0x9479D6},  // blossom
    {0xEA5563, 0xF78B42, 0xFBC252, 0x84B05B, 0x3AAAAE, 0x8A5CA8},  // sunset
    {0xF783AC, 0xFFA585, 0xFFD772, 0x7FCFA0, 0x6FC3EB, 0xA58FEA},  // sorbet
    {0xDE3F77, 0xF57647, 0xF9BE35, 0x35AD80, 0x339FDB, 0x7657CC},  // jewel
    {0xDF7A93, 0xEE9F80, 0xEFC878, 0x7FB08E, 0x68AEC7, 0x857DBA},  // vintage
    {0xFF6F7D, 0xFFA263, 0xFFD66B, 0x3DBE9B, 0x35B5DC, 0x5F7BD6},  // lagoon
    {0xD45B4B, 0xEE8D3F, 0xF2BE4E, 0x93A852, 0x4FA5A2, 0x8C6190},  // autumn
};

}  // namespace

double Random::Between(double low, double high) {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15;  // SplitMix64
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  // The top 53 bits scaled by 2^-53 give a fraction from 0 up to but not including 1.
  return low + (high - low) * double((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

Hue::Hue(Rgb base)
    : pale(Blend(base, 0xFFFDF8, 0.74)),
      light(Blend(base, 0xFFFDF8, 0.42)),
      mid(base),
      deep(Darken(base, 0.32)),
      dark(Darken(base, 0.8)) {}

Palette Palette::Numbered(int number) {
  const auto& [rose, coral, gold, leaf, water, violet] = kPalettes[number % std::size(kPalettes)];
  return {rose, coral, gold, leaf, water, violet};
}

// Members are initialised in the order of their declaration, which must stay random, palette,
// hues, since each needs the one before.
Scene::Scene(Drawing& drawing, int number, std::uint64_t seed)
    : pen(Pen(drawing).At({Drawing::kWidth / 2, drawing.height / 2})),
      right(Drawing::kWidth / 2),
      bottom(drawing.height / 2),
      number(number),
      random(seed),
      palette(Palette::Numbered(random.Below(std::size(kPalettes)))),
      hues{palette.rose, palette.coral, palette.gold, palette.water, palette.violet} {
  // A Fisher-Yates shuffle, so any of the five hues can end up as hue 0.
  for (int i = hues.size() - 1; i > 0; --i) std::swap(hues[i], hues[random.Below(i + 1)]);
}

void Scene::Background(Rgb color) const {
  const Point corner(right + 20, bottom + 20);
  pen.Shape(Box(-corner, corner), color);
}

}  // namespace tessaly::sample
