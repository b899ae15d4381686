#pragma once

#include <array>
#include <span>
#include <vector>

#include "gameplay/model/play_model.h"
#include "gameplay/model/stencil.h"

namespace tessaly::gameplay {

/// The columns and rows of the stencil that a region spans, rows counted from the top.
struct BoundingBoxData {
  int x_min = 9999;
  int x_max = 0;
  int y_min = 9999;
  int y_max = 0;
  /// The region's pixels, or 1 where they were not counted.
  int coverageCounter = 0;
  int index = 0;

  Vec2 center() const { return Vec2(x_min + x_max, y_min + y_max) * 0.5f; }
  int area() const { return (y_max - y_min) * (x_max - x_min); }
  int unfillRate() const { return area() - coverageCounter; }

  /// `TopLeft`, `BottomLeft`, `BottomRight` and `TopRight`, where the top is the last row: a margin
  /// outside the box, but not outside the stencil.
  std::array<Vec2, 4> Corners(Vec2 stencilSize) const;
};

/// The boxes that a version 2 package records, tightest first.
std::vector<BoundingBoxData> BoxesFromRecords(std::span<const RegionConfig> regions,
                                              Int2 stencilSize);

/// The boxes as measured from the pixels, tightest first. Index 0 is the background here and gets
/// none. Throws std::out_of_range for a pixel that names a region above `largestIndex`.
std::vector<BoundingBoxData> BoxesFromStencil(const Stencil& stencil, int largestIndex);

}  // namespace tessaly::gameplay
