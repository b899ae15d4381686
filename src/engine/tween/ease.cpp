/*
 * Maps linear progress to eased progress. Evaluate settles the ends and Linear first, then picks
 * an "in" curve by the position in the enum and reflects it for the "out" and "in-out" forms. The
 * order of kFamilies must therefore match that of Ease.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/core/math.h"

namespace tessaly::inline engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Elastic(float t) {
  return -std::exp2(10 * (t - 1)) *
         std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

// x runs against time, so t = 1 is the top of the highest arc; neighbouring arcs meet at height 0.
float Bounce(float t) {
  const float x = 2.75f * (1 - t);
  const auto arc = [x](float top, float height) { return height - (x - top) * (x - top); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.25f);
  if (x < 2.5f) return arc(2.25f, 0.0625f);
  return arc(2.625f, 0.015625f);
}

/// The "in" curve of each family; its "out" and "in-out" curves are reflections of it.
constexpr std::array<float (*)(float), 8> kFamilies = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return Back(t, kBackOvershoot); },
    Elastic,
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The curves alone can miss the ends: InExpo would start at 2^-10.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

  // OutQuad is 5, so its index is 4: family 1, form 1.
  const int index = static_cast<int>(ease) - 1;
  auto in = kFamilies.at(index / 3);
  if (ease == Ease::InOutBack) in = [](float x) { return Back(x, kInOutBackOvershoot); };

  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace tessaly::inline engine
