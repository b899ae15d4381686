/*
 * Converts colours to hue, saturation and value and back; alpha is dropped on the way in.
 */
#include "engine/core/hsv.h"

namespace tessaly::inline engine {
namespace {

float Wrap(float turns) { return turns - std::floor(turns); }

}  // namespace

Hsv Hsv::Of(Color color) {
  const float value = std::max({color.r, color.g, color.b});
  const float range = value - std::min({color.r, color.g, color.b});
  // Greys leave here because the divisions below need a range above zero.
  if (range == 0) return {0, 0, value};
  // The largest channel sets the base: red 0, green 2, blue 4. Red with some blue goes below zero,
  // which Wrap turns into a hue near 1.
  const float sixths = value == color.r   ? (color.g - color.b) / range
                       : value == color.g ? 2 + (color.b - color.r) / range
                                          : 4 + (color.r - color.g) / range;
  return {Wrap(sixths / 6), range / value, value};
}

Color Hsv::ToColor() const {
  // Pure red (0, 1, 1) has sixths 5, 3 and 1, which gives 1, 0 and 0.
  const auto channel = [this](float offset) {
    const float sixths = 6 * Wrap(h + offset / 6);
    return v * (1 - s * Clamp01(std::min(sixths, 4 - sixths)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace tessaly::inline engine
