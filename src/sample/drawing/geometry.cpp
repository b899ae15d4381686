/*
 * Builds the outlines that drawings are made of, as plain lists of points. Most shapes are sampled
 * by Trace from a formula or strung together by Joined from arcs and spline spans. The order of
 * points matters, because mirrored halves, ribbons and rounded corners rely on each piece starting
 * near where the last one stopped.
 */
#include "sample/drawing/geometry.h"

#include <algorithm>
#include <cmath>

namespace tessaly::sample {
namespace {

constexpr int kStepsPerSpan = 14;

/// Adds the span from b to c of a Catmull-Rom spline. Its tangents follow the span's own length,
/// so that a short span beside a long one makes no loop.
void AddSpan(Path& path, Point a, Point b, Point c, Point d) {
  const double length = std::abs(c - b);
  // At an open end a repeats b, which leaves the tangent as the span itself. Then b and c must
  // differ, or this divides zero by zero.
  const Point leaving = (c - a) * length / (std::abs(b - a) + length);
  const Point arriving = (d - b) * length / (std::abs(d - c) + length);
  // The span stops short of c, which the next span adds as its own start. Three points give 29 in
  // an open spline, its last point added separately, and 42 in a closed one.
  for (int step = 0; step < kStepsPerSpan; ++step) {
    const double t = double(step) / kStepsPerSpan, u = 1 - t;
    path.push_back(u * u * ((1 + 2 * t) * b + t * leaving) +
                   t * t * ((1 + 2 * u) * c - u * arriving));
  }
}

}  // namespace

Point Polar(double radius, double angle) {
  return {radius * std::sin(angle), -radius * std::cos(angle)};
}

double AngleOf(Point direction) { return std::atan2(direction.real(), -direction.imag()); }

Point Mix(Point from, Point to, double t) { return from + (to - from) * t; }

// The path must not be empty, since there would be no least or greatest point.
Bounds BoundsOf(const Path& path) {
  const auto [left, right] = std::ranges::minmax(path, {}, [](Point p) { return p.real(); });
  const auto [top, bottom] = std::ranges::minmax(path, {}, [](Point p) { return p.imag(); });
  return {{left.real(), top.imag()}, {right.real(), bottom.imag()}};
}

// Both ends are included, so 24 steps make 25 points; there must be at least one step.
Path Trace(int steps, const std::function<Point(double)>& curve) {
  Path path;
  for (int step = 0; step <= steps; ++step) path.push_back(curve(double(step) / steps));
  return path;
}

Path Spline(const Path& points) {
  Path path;
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    AddSpan(path, points[i ? i - 1 : 0], points[i], points[i + 1], points[std::min(i + 2, last)]);
  }
  path.push_back(points.back());
  return path;
}

Path Blob(const Path& points) {
  Path path;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    AddSpan(path, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]);
  }
  return path;
}

Path Splines(const std::vector<Path>& pieces) {
  Path path;
  for (const Path& piece : pieces) path = Joined(std::move(path), Spline(piece));
  return path;
}

Path Ellipse(Point centre, double radiusX, double radiusY) {
  return Trace(144, [&](double t) {
    return centre + Point(radiusX * std::sin(t * kTurn), -radiusY * std::cos(t * kTurn));
  });
}

Path Circle(Point centre, double radius) { return Ellipse(centre, radius, radius); }

Path Box(Point min, Point max) {
  return {min, {max.real(), min.imag()}, max, {min.real(), max.imag()}};
}

Path RoundedBox(Point min, Point max, double radius) {
  Path path;
  // Box lists the corners clockwise from the top left, and each arc starts where the last one's
  // angle ended. The first runs from pointing left to pointing up; the straight sides are just the
  // gaps between arcs.
  double angle = -kPi / 2;
  for (const Point centre : Box(min + Point(radius, radius), max - Point(radius, radius))) {
    path = Joined(path,
                  Trace(16, [&](double t) { return centre + Polar(radius, angle + t * kPi / 2); }));
    angle += kPi / 2;
  }
  return path;
}

Path Star(Point centre, double outer, double inner, int points) {
  Path path;
  for (int i = 0; i < 2 * points; ++i) {
    path.push_back(centre + Polar(i % 2 ? inner : outer, i * kPi / points));
  }
  return path;
}

Path Scallops(Point centre, double radius, int bumps) {
  constexpr double kBulge = 0.32;
  const double half = kPi / bumps;
  // The middle of the chord between two notches lies at notch * cos(half), and the bump rises
  // kBulge times the chord's length, 2 * notch * sin(half), above it. Setting the sum to the
  // radius gives this: six bumps put the notches at about 0.84 of the radius.
  const double notch = radius / (std::cos(half) + 2 * kBulge * std::sin(half));
  Path path;
  for (int i = 0; i < bumps; ++i) {
    path = Joined(std::move(path), Bow(centre + Polar(notch, (2 * i - 1) * half),
                                       centre + Polar(notch, (2 * i + 1) * half), kBulge));
  }
  return path;
}

Path Bow(Point from, Point to, double bulge) {
  // The bulge is the arc's height over its chord. At 0.5 the sweep is half a turn and the divisor
  // below is 2, so the centre falls midway. A negative bulge swells to the other side, and zero is
  // not allowed, as a straight line has no centre.
  const double sweep = 4 * std::atan(2 * bulge);
  const Point centre = from + (to - from) / (1.0 - std::polar(1.0, sweep));
  return Trace(24, [&](double t) { return centre + (from - centre) * std::polar(1.0, sweep * t); });
}

Path Ribbon(const Path& spine, double first, double last) {
  Path left, right;
  const std::size_t end = spine.size() - 1;
  for (std::size_t i = 0; i <= end; ++i) {
    // The direction runs from the previous point to the next, or to the point itself at an end. It
    // must not be zero, so the spine needs two points or more and may not double back onto itself.
    const Point way = spine[std::min(i + 1, end)] - spine[i ? i - 1 : 0];
    const Point side = Point(0, std::lerp(first, last, double(i) / end)) * way / std::abs(way);
    left.push_back(spine[i] - side);
    right.push_back(spine[i] + side);
  }
  // Going up one side, round the end and back down the other makes one closed outline.
  std::ranges::reverse(right);
  return Joined(Joined(left, Bow(left.back(), right.front(), 0.5)), right);
}

Path Mapped(Path path, const std::function<Point(Point)>& map) {
  for (Point& point : path) point = map(point);
  return path;
}

Path Joined(Path first, const Path& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Path Symmetric(const Path& half) {
  return Joined(half, Mapped({half.rbegin(), half.rend()}, [](Point p) { return -std::conj(p); }));
}

Point Along(const Path& path, double t) {
  const double place = std::clamp(t, 0.0, 1.0) * double(path.size() - 1);
  // Progress counts points, not length. With five points, 0.9 gives place 3.6, so 0.6 of the way
  // from point 3 to point 4. The cap keeps index + 1 valid at t = 1; the path needs two points.
  const auto index = std::min(std::size_t(place), path.size() - 2);
  return Mix(path[index], path[index + 1], place - double(index));
}

}  // namespace tessaly::sample
