#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

namespace tessaly::gameplay {

/// The image that tells a picture's regions apart: each pixel carries the index of its region, the
/// high byte in green and the low byte in blue. It never changes, so any thread may read it.
class Stencil {
 public:
  static constexpr int kNoRegion = -1;
  static constexpr int kLargestKey = 0xffff;

  explicit Stencil(Bitmap pixels) : _pixels(std::move(pixels)) {}

  /// The colour that a region's pixels have.
  static constexpr Color ColorOf(int index) {
    return Color::FromBytes(0, index >> 8 & 0xff, index & 0xff);
  }
  /// The region that the four bytes of a pixel name. A clear pixel names none.
  static constexpr int KeyOf(const std::uint8_t* pixel) {
    return pixel[3] == 0 ? kNoRegion : pixel[1] << 8 | pixel[2];
  }
  static int KeyOf(Color color);

  const Bitmap& pixels() const { return _pixels; }
  Int2 size() const { return {_pixels.width, _pixels.height}; }

  /// `y` counts from the bottom, and all outside the image is clear.
  Color GetStencilColor(int x, int y) const;

  /// A copy to draw with, in which the regions have grown a little into the pixels that belong to
  /// none. Some packages leave those under the lines, where a fill would otherwise stop short of
  /// the line's soft edge and leave a pale fringe. Keys below `firstIndex` belong to none. Nothing
  /// if there are no such pixels.
  std::optional<Bitmap> WithGapsClosed(int firstIndex) const;

 private:
  Bitmap _pixels;
};

using StencilPtr = std::shared_ptr<const Stencil>;

}  // namespace tessaly::gameplay
