#pragma once

#include <complex>
#include <functional>
#include <numbers>
#include <vector>

namespace tessaly::sample {

/// x to the right, y downward. Multiplying two points turns and scales one by the other.
using Point = std::complex<double>;

/// A curve, sampled finely enough to look smooth. Filling a path closes it.
using Path = std::vector<Point>;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTurn = 2 * kPi;

/// Angles run clockwise from straight up, as on a clock.
Point Polar(double radius, double angle);
double AngleOf(Point direction);
Point Mix(Point from, Point to, double t);

struct Bounds {
  Point min, max;
};
Bounds BoundsOf(const Path& path);

/// The curve's points for t from 0 to 1.
Path Trace(int steps, const std::function<Point(double t)>& curve);

/// A smooth curve through the points: open, and closed.
Path Spline(const Path& points);
Path Blob(const Path& points);

/// Open splines one after another, with a corner wherever two meet.
Path Splines(const std::vector<Path>& pieces);

Path Ellipse(Point centre, double radiusX, double radiusY);
Path Circle(Point centre, double radius);
Path Box(Point min, Point max);
Path RoundedBox(Point min, Point max, double radius);
Path Star(Point centre, double outer, double inner, int points);

/// A circle whose edge is a row of round bumps, their tops at `radius`.
Path Scallops(Point centre, double radius, int bumps);

/// An arc that swells to the left of the way from `from` to `to`; a bulge of 0.5 is a half circle.
Path Bow(Point from, Point to, double bulge);

/// A band along the spine whose half width goes from `first` to `last`, where its end is round.
Path Ribbon(const Path& spine, double first, double last);

Path Mapped(Path path, const std::function<Point(Point)>& map);
Path Joined(Path first, const Path& second);

/// The path followed by its mirror image in x = 0, walked backward.
Path Symmetric(const Path& half);

/// The point at t (0 to 1) of the way through the path's points.
Point Along(const Path& path, double t);

}  // namespace tessaly::sample
