/*
 * Stacks the months into groups and converts between feed positions and places in the grid. `Add`
 * is the only writer and changes only the last group, so earlier offsets hold and the lookups can
 * use binary search.
 */
#include "browse/daily/month_groups.h"

#include <algorithm>

namespace tessaly::browse {

bool MonthGroups::Add(std::chrono::year_month month) {
  const bool opens = _groups.empty() || _groups.back().month != month;
  if (opens) _groups.push_back({month, {endIndex(), endIndex()}, height()});

  LevelGroup& group = _groups.back();
  // Counts the rows including the new picture: with 3 columns, the fourth finds 3 present, and 3 /
  // 3 + 1 is 2.
  const int rows = (group.levels.end - group.levels.start) / _grid.columns() + 1;
  ++group.levels.end;
  group.height = kMonthBarHeight + _grid.pitch().y * rows - _grid.spacing().itemMarginY;
  return opens;
}

Vec2 MonthGroups::CellCenter(int index) const {
  const LevelGroup& group = *std::ranges::partition_point(
      _groups, [index](const LevelGroup& group) { return group.levels.end <= index; });
  // Each month starts at the first column, so the index is taken relative to its group.
  return _grid.CellCenter(index - group.levels.start) - Vec2(0, group.yOffset + kMonthBarHeight);
}

std::optional<int> MonthGroups::IndexAt(Vec2 point) const {
  const float depth = -point.y - _grid.spacing().paddingTop;
  if (depth < 0 || depth >= height()) return std::nullopt;

  const LevelGroup& group = GroupAt(depth);
  const int column =
      std::clamp(FloorToInt((point.x - _grid.spacing().paddingLeft) / _grid.pitch().x), 0,
                 _grid.columns() - 1);
  const int index = group.levels.start + RowAt(group, depth) * _grid.columns() + column;
  // The last row may be short, and a point beyond its pictures has no position.
  return group.levels.Contains(index) ? std::optional(index) : std::nullopt;
}

IndexRange MonthGroups::CellsNear(float top, float bottom) const {
  if (_groups.empty()) return {};

  const LevelGroup& first = GroupAt(top);
  const LevelGroup& last = GroupAt(bottom);
  const int firstRow = std::max(0, RowAt(first, top) - 1);
  // The end is exclusive, so 2 takes in the bottom row and one more.
  const int endRow = RowAt(last, bottom) + 2;
  return {first.levels.start + firstRow * _grid.columns(),
          std::min(last.levels.start + endRow * _grid.columns(), last.levels.end)};
}

bool MonthGroups::InFirstMonth(float depth) const {
  return _groups.empty() || &GroupAt(depth) == &_groups.front();
}

const LevelGroup& MonthGroups::GroupAt(float depth) const {
  // The search leaves out the last group, so even a depth below them all yields a valid one.
  return *std::partition_point(_groups.begin(), _groups.end() - 1, [depth](const auto& group) {
    return group.endPositionY() <= depth;
  });
}

int MonthGroups::RowAt(const LevelGroup& group, float depth) const {
  const float within = std::min(depth - group.yOffset, group.height);
  return FloorToInt(std::max(0.0f, within - kMonthBarHeight) / _grid.pitch().y);
}

}  // namespace tessaly::browse
