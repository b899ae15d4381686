/*
 * Packs greedily: an item goes on the lowest shelf with room for it, and a new shelf opens above
 * the others only when none has.
 */
#include "engine/render/shelf_packer.h"

namespace tessaly::inline engine {

std::optional<Int2> ShelfPacker::Place(Int2 size) {
  Shelf* lowest = nullptr;
  for (Shelf& shelf : _shelves) {
    const bool fits = size.y <= shelf.height && size.x <= _side - shelf.used;
    // Among equally high shelves the earliest wins.
    if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
  }
  if (!lowest) {
    if (size.x > _side || size.y > _side - usedHeight()) return std::nullopt;
    lowest = &_shelves.emplace_back(Shelf{usedHeight(), size.y});
  }
  Int2 corner(lowest->used, lowest->y);
  lowest->used += size.x;
  return corner;
}

}  // namespace tessaly::inline engine
