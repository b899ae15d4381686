/*
 * Builds, inverts and measures 2D transforms, and moves values smoothly toward a target. The
 * one-dimensional SmoothDamp runs the two-dimensional one with y at zero, so both follow the same
 * curve.
 */
#include "engine/core/math.h"

namespace tessaly::inline engine {

Affine Affine::Compose(Vec2 translation, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, translation};
}

// Adds up how far the half axes reach each way, whatever their sign. A 4 by 2 rectangle turned by
// 90 degrees has the extent (1, 2), so it becomes 2 by 4.
Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 across = x * (rect.width() / 2);
  const Vec2 up = y * (rect.height() / 2);
  const Vec2 extent(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
  const Vec2 center = Point(rect.center());
  return {center - extent, center + extent};
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Needs the inverted axes from the line above; it makes the old origin map back to zero.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float dt) {
  constexpr float kShortestSmoothTime = 0.0001f;
  // Keeps the division below away from zero.
  smoothTime = std::max(smoothTime, kShortestSmoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // about e^-x

  Vec2 change = current - target;
  // Caps the distance that the spring feels: a speed of 100 and a time of 0.5 allow 50.
  if (const float limit = maxSpeed * smoothTime; Length(change) > limit) {
    change *= limit / Length(change);
  }
  const Vec2 push = (velocity + omega * change) * dt;
  velocity = (velocity - omega * push) * decay;
  // Here current - change is the target, or a nearer point on the way to it if the limit applied.
  const Vec2 result = current - change + (change + push) * decay;

  // A positive product means that the step went past the target, so it lands there and stops.
  if (Dot(target - current, result - target) <= 0) return result;
  velocity = Vec2(0);
  return target;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
  Vec2 motion(velocity, 0);
  const Vec2 result = SmoothDamp({current, 0}, {target, 0}, motion, smoothTime, maxSpeed, dt);
  velocity = motion.x;
  return result.x;
}

}  // namespace tessaly::inline engine
