#pragma once

#include <cstdint>
#include <vector>

#include "sample/drawing/canvas.h"

namespace tessaly::sample {

/// An area that one tap fills. All measures are in pixels, with rows counted from the top.
struct Region {
  Rgb color = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  ///< Inclusive.
  int labelX = 0, labelY = 0;                    ///< The point farthest from all ink and edges.
  double clearance = 0;                          ///< How far that is.
};

/// A picture cut into regions. Every pixel belongs to one, also those under the lines.
struct RegionMap {
  std::vector<Region> regions;
  std::vector<int> owners;  ///< Each pixel's place in `regions`.
};

/// Makes a region of each connected piece of a shape. A piece with less clearance than
/// `minClearance` is too small to tap or to hold a number, and joins a neighbour instead. The
/// outline is black on white, of any size.
RegionMap FindRegions(const ShapeMap& shapes, const Raster& outline, double minClearance);

}  // namespace tessaly::sample
