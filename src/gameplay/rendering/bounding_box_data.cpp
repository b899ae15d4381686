/*
 * Finds a pixel box around each region, either from a package's records or by scanning the
 * stencil, and returns the boxes by rising unfillRate. Both ways count rows from the top and keep
 * inclusive minimum and maximum. Corners widens a box by a margin and cuts it to the stencil.
 */
#include "gameplay/rendering/bounding_box_data.h"

#include <algorithm>
#include <stdexcept>

namespace tessaly::gameplay {
namespace {

constexpr int kMarginPixels = 5;
/// A version 2 package has no box for a region from this index on.
constexpr int kRecordedBoxLimit = 10000;

std::vector<BoundingBoxData> TightestFirst(std::vector<BoundingBoxData> boxes) {
  std::ranges::sort(boxes, {}, &BoundingBoxData::unfillRate);
  return boxes;
}

void Cover(BoundingBoxData& box, int row, int firstColumn, int lastColumn) {
  box.coverageCounter += lastColumn - firstColumn + 1;
  box.x_min = std::min(box.x_min, firstColumn);
  box.x_max = std::max(box.x_max, lastColumn);
  box.y_min = std::min(box.y_min, row);
  box.y_max = std::max(box.y_max, row);
}

}  // namespace

std::array<Vec2, 4> BoundingBoxData::Corners(Vec2 stencilSize) const {
  const auto corner = [stencilSize](float x, float y) {
    return Vec2(std::clamp(x, 0.0f, stencilSize.x), std::clamp(y, 0.0f, stencilSize.y));
  };
  // The margin may pass the edge: x_min = 2 gives -3, which is clamped to 0. `top` is the larger
  // row, which lies lower in the picture.
  const int left = x_min - kMarginPixels, right = x_max + kMarginPixels;
  const int bottom = y_min - kMarginPixels, top = y_max + kMarginPixels;
  return {corner(left, top), corner(left, bottom), corner(right, bottom), corner(right, top)};
}

std::vector<BoundingBoxData> BoxesFromRecords(std::span<const RegionConfig> regions,
                                              Int2 stencilSize) {
  const auto column = [&](int x) { return std::clamp(x, 0, stencilSize.x - 1); };
  // The records count rows from the bottom, and give the two in either order.
  const auto row = [&](int y) { return stencilSize.y - 1 - std::clamp(y, 0, stencilSize.y - 1); };

  std::vector<BoundingBoxData> boxes;
  for (const RegionConfig& region : regions) {
    if (region.index >= kRecordedBoxLimit) continue;
    boxes.push_back({.x_min = column(region.x_min),
                     .x_max = column(region.x_max),
                     .y_min = std::min(row(region.y_min), row(region.y_max)),
                     .y_max = std::max(row(region.y_min), row(region.y_max)),
                     .coverageCounter = 1,
                     .index = region.index});
  }
  return TightestFirst(std::move(boxes));
}

std::vector<BoundingBoxData> BoxesFromStencil(const Stencil& stencil, int largestIndex) {
  // A key is used as the place in this table, so a largest index of 3 needs 4 boxes. Place 0 is
  // never covered.
  std::vector<BoundingBoxData> boxes(std::clamp(largestIndex, 0, Stencil::kLargestKey) + 1);
  for (int index = 0; BoundingBoxData & box : boxes) box.index = index++;

  const Bitmap& pixels = stencil.pixels();
  for (int y = 0; y < pixels.height; ++y) {
    // Takes a whole run of equal keys at once: a row of 0 0 5 5 5 2 gives columns 0 to 1, 2 to 4,
    // and 5.
    for (int first = 0, last = 0; first < pixels.width; first = ++last) {
      const int key = Stencil::KeyOf(pixels.At(first, y));
      while (last + 1 < pixels.width && Stencil::KeyOf(pixels.At(last + 1, y)) == key) ++last;
      if (key >= std::ssize(boxes)) throw std::out_of_range("The stencil names an unknown region");
      if (key > 0) Cover(boxes[key], y, first, last);
    }
  }
  // Drops place 0 and regions without a pixel. From here on a box is known by its index field, not
  // its place.
  std::erase_if(boxes, [](const BoundingBoxData& box) { return box.coverageCounter == 0; });
  return TightestFirst(std::move(boxes));
}

}  // namespace tessaly::gameplay
