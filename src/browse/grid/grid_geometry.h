#pragma once

#include <optional>

#include "engine/core/math.h"

namespace tessaly::browse {

/// Positions in a list, from `start` up to but not including `end`.
struct IndexRange {
  int start = 0;
  int end = 0;

  bool Contains(int index) const { return index >= start && index < end; }
  bool operator==(const IndexRange&) const = default;
};

/// The size of a grid's cells and the room around them.
struct GridSpacing {
  float itemSize = 0;
  float itemMarginY = 0;
  float itemMarginX = 0;
  float paddingLeft = 0;
  float paddingRight = 0;
  float paddingTop = 0;
  float paddingBottom = 0;

  /// The cell size and margins that all picture grids have on this screen.
  static GridSpacing ForScreen(float paddingTop, float paddingBottom);
};

/// The arithmetic of square cells in centred columns. Points are in the space of a content whose
/// origin is its top left corner; a depth is a distance down from the top of the first row.
class GridGeometry {
 public:
  GridGeometry() = default;
  GridGeometry(const GridSpacing& spacing, float width);

  /// With the side paddings widened to centre the columns.
  const GridSpacing& spacing() const { return _spacing; }
  int columns() const { return _columns; }
  /// From one cell to the next, to the right and down.
  Vec2 pitch() const;

  Vec2 CellCenter(int index) const;
  /// A gap belongs to the cell before it. Absent above the rows and beside the columns.
  std::optional<int> IndexAt(Vec2 point) const;
  /// Paddings included.
  float ContentHeight(int count) const;

  /// The cells, of `count` in all, in the rows that reach between two depths and in `extraRows`
  /// more on either side.
  IndexRange CellsTouching(float top, float bottom, int count, int extraRows = 0) const;
  /// The cells that count as seen: whole rows between the depths, of `count` made even.
  IndexRange CellsWithin(float top, float bottom, int count) const;

 private:
  int RowsOf(int count) const { return (count + _columns - 1) / _columns; }

  GridSpacing _spacing;
  int _columns = 1;
};

}  // namespace tessaly::browse
