/*
 * Lays out the top of the daily list, with the date, a button and the picture of the day, and adds
 * a bar for a month on request. The labels for the day and the month start empty and are handed
 * back for the caller to fill, as is the picture's cell. The orientation is read while building,
 * so a finished header keeps its arrangement.
 */
#include "browse/daily/daily_layout.h"

#include "browse/daily/month_groups.h"
#include "frame/boot/app_facts.h"
#include "shell/theme/screens.h"

namespace tessaly::browse {
namespace {

/// More than a status bar, and than a list can be pulled down.
constexpr float kOverhang = 1200;
constexpr float kTodaySize = 366;

/// The part of the header that holds the date, on the left, and the picture.
Node& Today(Node& header) {
  const bool landscape = AppFacts::IsLandscape();
  return ui::Relay(ui::Group(header, "Today",
                             landscape ? ui::Upright(800) : ui::Fill({.left = 36, .right = 32})));
}

LibraryLevelItem& TodayCard(Node& today) {
  const ui::Placement place = ui::At(Anchor::kRight, {}, Vec2(kTodaySize));
  Node& frame = ui::Relay(ui::Group(today, "TodayPicture", place));
  ui::Art(today, "Sparkle", ui::At(Anchor::kRight, {-kTodaySize - 22, 40}, Vec2(44)), "ui/sparkle",
          theme::kGold);
  ui::Art(today, "Sparkle", ui::At(Anchor::kRight, {-kTodaySize - 66, 2}, Vec2(26)), "ui/sparkle",
          theme::kSky);
  // No grid hands this cell its pointers, so it has to be touchable itself, inside a frame that
  // relays drags. The name is the one that `SetData` gives a cell without a picture.
  return ui::Touchable(ui::Group(frame, "EmptyPicture")).Add<LibraryLevelItem>();
}

}  // namespace

DailyViewMonthItem& DailyLayout::AddMonthBar(float depth, float gridMargin) const {
  const float x = AppFacts::IsLandscape() ? 85 : 0;
  Node& bar = ui::Group(monthBars, "MonthBar", ui::Top(depth, MonthGroups::kMonthBarHeight));
  bar.SetAnchoredX(x);
  // Taking `x` off the margin cancels the shift of the bar, so the name starts at `gridMargin` + 4
  // in both orientations. In landscape a margin of 100 gives 100 - 85 + 4 = 19 inside a bar that
  // is moved by 85.
  Text& name = ui::Label(bar, "MonthName", ui::Fill({.left = gridMargin - x + 4, .top = 12}), "",
                         theme::kHeading.Sized(36).Left());
  return bar.Add<DailyViewMonthItem>(name);
}

DailyLayout BuildDailyLayout(Node& page, Node& content, std::function<void()> onPressIntroToday) {
  // A drag on the picture of the day or its button scrolls the list; a tap opens the picture.
  Node& header = ui::Relay(ui::Group(content, "Header", ui::Top(0, DailyLayout::kHeaderHeight)));
  ui::Box(header, "Wash", ui::Fill({.top = -kOverhang}), theme::kAccentWash);
  ui::Label(header, "Title", ui::Top(8, 72, ui::TitleMargin()), ui::Term("Daily/Title"),
            theme::kTitle.Left());
  // This belongs to the page and not to the content, so it stays in place while the header
  // scrolls.
  ui::StatusBarCover(page, theme::kAccentWash);

  Node& today = Today(header);
  const auto line = [](float depth, float height) {
    // Depth counts downwards and y upwards, hence the minus sign: the button, at depth 314 with a
    // height of 84, reaches down to 398.
    return ui::At(Anchor::kTopLeft, {0, -depth}, {280, height});
  };
  ui::Label(today, "Caption", line(AppFacts::IsLandscape() ? 60 : 72, 36), ui::Term("Daily/Today"),
            theme::kBody.Tinted(theme::kInkSoft).Left());
  ui::PrimaryButton(today, "DailyToday", line(314, 84), ui::Term("Daily/Play"),
                    std::move(onPressIntroToday), "brush");
  return {
      .monthBars = ui::Group(content, "MonthBars"),
      .todayLevelItem = TodayCard(today),
      .textTodayMonth = ui::Label(today, "TodayMonth", line(240, 52), "", theme::kTitle.Left()),
      .textTodayDay = ui::Label(today, "TodayDay", line(100, 164), "",
                                theme::kDisplay.Sized(128).Tinted(theme::kAccentDeep).Left()),
  };
}

}  // namespace tessaly::browse
