/*
 * Turns list positions into places in the content and back, for cells in centred columns. The
 * constructor settles the number of columns and the side paddings once, and the other methods work
 * from those and the pitch. Ranges are worked out in whole rows and then turned into positions.
 */
#include "browse/grid/grid_geometry.h"

#include "frame/boot/app_facts.h"
#include "frame/framework.h"

namespace tessaly::browse {

GridSpacing GridSpacing::ForScreen(float paddingTop, float paddingBottom) {
  const bool landscape = AppFacts::IsLandscape();
  const float margin = landscape ? 32 : 25;
  return {.itemSize = Framework::GetWaterFallCellSize(landscape ? 100 : 0),
          .itemMarginY = margin,
          .itemMarginX = margin,
          .paddingTop = paddingTop,
          .paddingBottom = paddingBottom};
}

GridGeometry::GridGeometry(const GridSpacing& spacing, float width) : _spacing(spacing) {
  // The last column needs no gap after it, so one margin is added to the width. At 1000 wide, with
  // cells of 300, margins of 25 and no side paddings, 1025 / 325 gives 3 columns, and 25 is spare
  // on each side.
  const float room = width + spacing.itemMarginX;
  _columns =
      std::max(1, FloorToInt((room - spacing.paddingLeft - spacing.paddingRight) / pitch().x));

  const float spare = (room - pitch().x * _columns) / 2;
  _spacing.paddingLeft += spare;
  _spacing.paddingRight += spare;
}

Vec2 GridGeometry::pitch() const {
  return _spacing.itemSize + Vec2(_spacing.itemMarginX, _spacing.itemMarginY);
}

Vec2 GridGeometry::CellCenter(int index) const {
  const Vec2 center = Vec2(_spacing.paddingLeft, _spacing.paddingTop) + _spacing.itemSize / 2 +
                      pitch() * Vec2(Int2(index % _columns, index / _columns));
  // Depth grows downwards, but y grows upwards.
  return {center.x, -center.y};
}

std::optional<int> GridGeometry::IndexAt(Vec2 point) const {
  const int row = FloorToInt((-point.y - _spacing.paddingTop) / pitch().y);
  const float x = point.x - _spacing.paddingLeft;
  // Without the limit on the right, a point beside the last column would count as the first cell
  // of the next row.
  if (row < 0 || x < 0 || x >= pitch().x * _columns - _spacing.itemMarginX) return std::nullopt;
  return row * _columns + FloorToInt(x / pitch().x);
}

float GridGeometry::ContentHeight(int count) const {
  return _spacing.paddingTop + _spacing.paddingBottom - _spacing.itemMarginY +
         pitch().y * RowsOf(count);
}

IndexRange GridGeometry::CellsTouching(float top, float bottom, int count, int extraRows) const {
  const int firstRow = std::max(0, FloorToInt(top / pitch().y) - extraRows);
  const int endRow = std::max(0, CeilToInt(bottom / pitch().y) + extraRows);
  // Scrolled past the end, the start can exceed the end; such a range contains nothing.
  return {firstRow * _columns, std::min(count, endRow * _columns)};
}

IndexRange GridGeometry::CellsWithin(float top, float bottom, int count) const {
  const int firstRow = std::max(0, CeilToInt(top / pitch().y));
  // With two columns, 5 pictures count as 6 and make three rows, so the range can name a position
  // that has no cell.
  const int endRow = std::min((count + count % 2) / _columns, FloorToInt(bottom / pitch().y));
  return {firstRow * _columns, endRow * _columns};
}

}  // namespace tessaly::browse
