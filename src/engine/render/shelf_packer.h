#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace tessaly::inline engine {

/// Hands out rectangles of a square, side by side on shelves that are as high as their first item.
/// It wastes least when the tallest come first.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : _side(side) {}

  /// The corner of a free rectangle of that size, or nothing when there is no room.
  std::optional<Int2> Place(Int2 size);

  /// How much of the height has been given to shelves.
  int usedHeight() const {
    return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  }

 private:
  struct Shelf {
    int y;
    int height;
    int used = 0;
  };

  int _side;
  std::vector<Shelf> _shelves;
};

}  // namespace tessaly::inline engine
