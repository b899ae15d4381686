/*
 * Flips a picture in place by swapping rows from both ends inward.
 */
#include "engine/core/bitmap.h"

#include <algorithm>

namespace tessaly::inline engine {

void Bitmap::FlipRows() {
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(At(0, y), At(0, y + 1), At(0, height - 1 - y));
  }
}

}  // namespace tessaly::inline engine
