#pragma once

namespace tessaly::inline engine {

// clang-format off
/// The standard easing curves. After `Linear` they come in families of three.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to t = 0, and exactly 1 from t = 1.
float Evaluate(Ease ease, float t);

}  // namespace tessaly::inline engine
