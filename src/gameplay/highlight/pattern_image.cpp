/*
 * Builds the rounded rectangle as a fan of triangles around its centre, one for each piece of the
 * outline.
 */
#include "gameplay/highlight/pattern_image.h"

namespace tessaly::gameplay {
namespace {

constexpr int kStepsPerCorner = 8;

/// Anticlockwise, from the top right corner.
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
  constexpr Vec2 kCorners[] = {Anchor::kTopRight, Anchor::kTopLeft, Anchor::kBottomLeft,
                               Anchor::kBottomRight};
  const Rect centres = rect.Inset(Insets::All(radius));
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      // Each corner sweeps 90 degrees in 9 points, both ends included: corner 1 runs from 90 to
      // 180. The straight sides are the gaps between one corner's last point and the next one's
      // first.
      const float angle = Radians(90 * corner + 90.0f * step / kStepsPerCorner);
      outline.push_back(centres.At(kCorners[corner]) +
                        radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return outline;
}

}  // namespace

void PatternImage::Populate(std::vector<Vertex>& vertices) {
  if (!_pattern) return;
  const Rect rect = node().rect();
  const std::vector<Vec2> outline = RoundedOutline(rect, _radius);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // The modulo joins the last point to the first and so closes the outline.
    for (const Vec2& point : {rect.center(), outline[i], outline[(i + 1) % outline.size()]}) {
      // Texture coordinates count tiles from the centre: with tiles of 100, a point 150 to the
      // right gets 1.5. They rely on a texture that repeats.
      vertices.push_back(
          {Vec3(point, Vertex::kImage), color(), (point - rect.center()) / _tileSize});
    }
  }
}

}  // namespace tessaly::gameplay
