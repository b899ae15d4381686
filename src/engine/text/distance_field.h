#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tessaly::inline engine {

/// A closed shape as short straight edges, filled by the non-zero rule. Contours may overlap.
class Outline {
 public:
  struct Edge {
    Vec2 from, to;
  };

  /// Each contour must end where it began.
  void MoveTo(Vec2 point) { _pen = point; }
  void LineTo(Vec2 end) { QuadraticTo(Lerp(_pen, end, 0.5f), end); }
  void QuadraticTo(Vec2 control, Vec2 end);
  void CubicTo(Vec2 control1, Vec2 control2, Vec2 end);

  std::span<const Edge> edges() const { return _edges; }

 private:
  Vec2 _pen{0};
  std::vector<Edge> _edges;
};

/// For each texel of a grid around an outline, the distance from its centre to the outline's rim:
/// positive inside, and no further from zero than the margin.
struct DistanceField {
  /// The outline is in texels, and not empty.
  DistanceField(const Outline& outline, int margin);

  Int2 origin;  ///< The grid's bottom left corner, in the outline's space.
  Int2 size;
  std::vector<float> values;  ///< Bottom row first.
};

}  // namespace tessaly::inline engine
