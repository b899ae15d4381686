#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "browse/grid/grid_geometry.h"

namespace tessaly::browse {

/// A run of pictures from one month: a bar with its name, and their rows below it.
struct LevelGroup {
  std::chrono::year_month month;
  IndexRange levels;
  /// The depth of the bar's top.
  float yOffset = 0;
  float height = 0;

  float endPositionY() const { return yOffset + height; }
};

/// The arithmetic of the daily grid: one group after another, without gaps. Position 0 of the feed
/// is shown in the page's header and belongs to no group. Points and depths are those of the
/// `GridGeometry` that it is given, whose top padding is the room above the first bar.
class MonthGroups {
 public:
  static constexpr float kMonthBarHeight = 100;

  MonthGroups() = default;
  explicit MonthGroups(const GridGeometry& grid) : _grid(grid) {}

  const GridGeometry& grid() const { return _grid; }
  const std::vector<LevelGroup>& groups() const { return _groups; }
  /// The position that the next picture gets.
  int endIndex() const { return _groups.empty() ? 1 : _groups.back().levels.end; }
  float height() const { return _groups.empty() ? 0 : _groups.back().endPositionY(); }

  /// Appends a picture, and returns whether it opened a group. A month that comes back after
  /// another opens a new one.
  bool Add(std::chrono::year_month month);

  /// The position must be in a group.
  Vec2 CellCenter(int index) const;
  /// A bar counts as the first row of its month, and a margin as the nearest cell before it.
  std::optional<int> IndexAt(Vec2 point) const;
  /// The pictures between two depths, with some rows of slack within their months.
  IndexRange CellsNear(float top, float bottom) const;
  /// Whether the depth lies above the second group.
  bool InFirstMonth(float depth) const;

 private:
  /// The last one for any depth below them all. There must be one.
  const LevelGroup& GroupAt(float depth) const;
  int RowAt(const LevelGroup& group, float depth) const;

  GridGeometry _grid;
  std::vector<LevelGroup> _groups;
};

}  // namespace tessaly::browse
