#include "engine/text/distance_field.h"

#include <algorithm>

#include <glm/common.hpp>

namespace tessaly::inline engine {
namespace {

/// In texels: short enough that no facet shows on a curve, at any zoom.
constexpr float kEdgeLength = 1.25f;
/// In texels: how far beside an edge to look for the outside.
constexpr float kProbe = 0.05f;

using Edge = Outline::Edge;

/// The edges of an outline, sorted into the rows of a grid, so that asking what is inside looks at
/// only a few of them.
class Rows {
 public:
  Rows(std::span<const Edge> edges, int first, int count) : _first(first), _rows(count) {
    for (const Edge& edge : edges) {
      const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
      for (int y = FloorToInt(low); y <= FloorToInt(high); ++y) _rows[y - first].push_back(edge);
    }
  }

  bool Contains(Vec2 point) const {
    int winding = 0;
    for (const auto& [from, to] : _rows[FloorToInt(point.y) - _first]) {
      if ((from.y <= point.y) == (to.y <= point.y)) continue;
      const float crossing = from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
      if (crossing > point.x) winding += to.y > from.y ? 1 : -1;
    }
    return winding != 0;
  }

  /// An edge that is buried in another contour would show as a seam.
  bool IsRim(const Edge& edge) const {
    const Vec2 along = edge.to - edge.from;
    const Vec2 aside = Vec2(-along.y, along.x) * (kProbe / Length(along));
    const Vec2 middle = edge.from + along * 0.5f;
    return Contains(middle + aside) != Contains(middle - aside);
  }

 private:
  int _first;
  std::vector<std::vector<Edge>> _rows;
};

/// Lowers the squared distances of the texels within `margin` of an edge.
void Approach(DistanceField& field, const Edge& edge, int margin) {
  const Vec2 from = edge.from - Vec2(field.origin) - 0.5f;  // Texel centres are whole numbers.
  const Vec2 along = edge.to - edge.from;
  const Vec2 toFraction = along / Dot(along, along);
  const Int2 low = glm::max(Int2(glm::min(from, from + along)) - margin, 0);
  const Int2 high = glm::min(Int2(glm::max(from, from + along)) + margin + 1, field.size);
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      const Vec2 offset = Vec2(x, y) - from;
      const Vec2 away = offset - along * Clamp01(Dot(offset, toFraction));
      float& nearest = field.values[y * field.size.x + x];
      nearest = std::min(nearest, Dot(away, away));
    }
  }
}

}  // namespace

void Outline::QuadraticTo(Vec2 control, Vec2 end) {
  CubicTo(Lerp(_pen, control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end);
}

void Outline::CubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
  const Vec2 start = _pen;
  const float length =
      Distance(start, control1) + Distance(control1, control2) + Distance(control2, end);
  const int steps = CeilToInt(length / kEdgeLength);
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const Vec2 middle = Lerp(control1, control2, t);
    const Vec2 next =
        Lerp(Lerp(Lerp(start, control1, t), middle, t), Lerp(middle, Lerp(control2, end, t), t), t);
    if (next != _pen) _edges.push_back({_pen, next});
    _pen = next;
  }
}

DistanceField::DistanceField(const Outline& outline, int margin) {
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const auto& [from, to] : outline.edges()) {
    bounds = {glm::min(bounds.min, glm::min(from, to)), glm::max(bounds.max, glm::max(from, to))};
  }
  // One texel more, so that the outermost ones are wholly beyond the margin.
  origin = Int2(glm::floor(bounds.min)) - margin - 1;
  size = Int2(glm::ceil(bounds.max)) + margin + 1 - origin;
  values.assign(static_cast<std::size_t>(size.x) * size.y, static_cast<float>(margin * margin));

  const Rows rows(outline.edges(), origin.y, size.y);
  for (const Edge& edge : outline.edges()) {
    if (rows.IsRim(edge)) Approach(*this, edge, margin);
  }
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      float& value = values[y * size.x + x];
      value =
          rows.Contains(Vec2(origin + Int2(x, y)) + 0.5f) ? std::sqrt(value) : -std::sqrt(value);
    }
  }
}

}  // namespace tessaly::inline engine
