/*
 * Resamples a bitmap in two directions, using weights planned once per axis. For each output row,
 * source rows are first mixed into one float row, which is then mixed across into pixels. Colours
 * are weighted by alpha on the way in and divided by it on the way out.
 */
#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "platform/codecs/image_codecs.h"

namespace tessaly::platform {
namespace {

struct Tap {
  int source;
  float weight;
};

/// What each pixel along one axis is mixed from: a tent that widens when shrinking, so that every
/// source pixel counts and thin lines do not break up.
std::vector<std::vector<Tap>> PlanTaps(int sourceLength, int length) {
  const float step = static_cast<float>(sourceLength) / static_cast<float>(length);
  const float radius = std::max(step, 1.0f);
  std::vector<std::vector<Tap>> plan(length);
  for (int i = 0; i < length; ++i) {
    // Pixel centres are lined up. From 4 pixels to 2, step and radius are 2 and the first centre
    // is 0.5, so sources 0, 1 and 2 weigh 1.5, 1.5 and 0.5, or 3/7, 3/7 and 1/7 once divided by
    // the total. The nearest source is at most half a pixel away, so the total is never zero.
    const float center = (static_cast<float>(i) + 0.5f) * step - 0.5f;
    const int last = std::min(FloorToInt(center + radius), sourceLength - 1);
    float total = 0;
    for (int source = std::max(CeilToInt(center - radius), 0); source <= last; ++source) {
      const float weight = radius - std::abs(static_cast<float>(source) - center);
      plan[i].push_back({source, weight});
      total += weight;
    }
    for (Tap& tap : plan[i]) tap.weight /= total;
  }
  return plan;
}

Vec4 Premultiplied(const std::uint8_t* pixel) {
  return Vec4(pixel[0], pixel[1], pixel[2], 1) * static_cast<float>(pixel[3]);
}

void Store(Vec4 premultiplied, std::uint8_t* pixel) {
  // A fully clear result has no colour to recover, and dividing by its alpha would fail.
  if (premultiplied.w <= 0) return;
  const Vec4 straight(Vec3(premultiplied) / premultiplied.w, premultiplied.w);
  for (int channel = 0; channel < Bitmap::kChannels; ++channel) {
    pixel[channel] = static_cast<std::uint8_t>(std::clamp(straight[channel] + 0.5f, 0.0f, 255.0f));
  }
}

}  // namespace

Bitmap Scale(Bitmap bitmap, int width, int height) {
  CheckImageSize(bitmap.width, bitmap.height);
  CheckImageSize(width, height);
  if (bitmap.width == width && bitmap.height == height) return bitmap;

  const auto columns = PlanTaps(bitmap.width, width);
  const auto rows = PlanTaps(bitmap.height, height);
  Bitmap scaled(width, height);
  std::vector<Vec4> mixedRow;
  for (int y = 0; y < height; ++y) {
    // Keeps the source width and stays in floats, so rounding happens once, in `Store`.
    mixedRow.assign(bitmap.width, Vec4(0));
    for (const Tap& tap : rows[y]) {
      for (int x = 0; x < bitmap.width; ++x) {
        mixedRow[x] += Premultiplied(bitmap.At(x, tap.source)) * tap.weight;
      }
    }
    for (int x = 0; x < width; ++x) {
      Vec4 mixed(0);
      for (const Tap& tap : columns[x]) mixed += mixedRow[tap.source] * tap.weight;
      Store(mixed, scaled.At(x, y));
    }
  }
  return scaled;
}

}  // namespace tessaly::platform
