#pragma once

#include <functional>

#include "browse/card/library_level_item.h"
#include "browse/daily/daily_view_month_item.h"

namespace tessaly::browse {

/// The daily page: a header with today's date and picture, which scrolls away with the months.
struct DailyLayout {
  static constexpr float kHeaderHeight = 430;

  Node& monthBars;
  LibraryLevelItem& todayLevelItem;
  Text& textTodayMonth;
  Text& textTodayDay;

  /// `depth` is measured from the top of the content, `gridMargin` from the side of the screen.
  DailyViewMonthItem& AddMonthBar(float depth, float gridMargin) const;
};

DailyLayout BuildDailyLayout(Node& page, Node& content, std::function<void()> onPressIntroToday);

}  // namespace tessaly::browse
