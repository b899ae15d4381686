#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tessaly::inline engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// `t` is not clamped, so that eases can overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

/// Where `value` lies between the two ends, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for rounding errors.
inline bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

/// Red, green, blue and straight (not premultiplied) alpha, each 0..1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  /// From 0xRRGGBB.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    return FromBytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff);
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  constexpr bool operator==(const Insets&) const = default;
};

/// An upright rectangle, y upward: `min` is its bottom left corner.
struct Rect {
  Vec2 min{0}, max{0};

  static constexpr Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

  constexpr float width() const { return max.x - min.x; }
  constexpr float height() const { return max.y - min.y; }
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }

  /// The point at a fraction of the width and of the height.
  constexpr Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  constexpr Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  constexpr bool Overlaps(const Rect& o) const { return !Intersection(o).empty(); }
  constexpr Rect Inset(const Insets& by) const {
    return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
  }

  constexpr bool operator==(const Rect&) const = default;
};

/// A 2D transform, given by where it sends the two axes and the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine Compose(Vec2 translation, float degrees, Vec2 scale);

  constexpr Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  /// The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
  /// A transform that flattens the plane has no inverse; it gives one that sends all to zero.
  Affine Inverse() const;

  /// `inner` is applied first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
  constexpr bool operator==(const Affine&) const = default;
};

/// One step of `dt` seconds of a critically damped spring toward `target`, never past it.
/// `velocity` carries the motion from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float dt);

}  // namespace tessaly::inline engine
