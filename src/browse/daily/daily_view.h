#pragma once

#include "browse/daily/daily_layout.h"
#include "browse/daily/month_groups.h"
#include "browse/grid/picture_grid.h"
#include "content/lists/level_list.h"

namespace tessaly::browse {

/// The daily page: today's picture in the header, and below it the earlier ones, month by month. It
/// asks for the feed only while it is shown, a page at a time as the player nears the end. Its
/// parent must cover the screen.
class DailyView final : public PictureGrid {
 public:
  using InitParam = GridSpacing;

  explicit DailyView(Node& node);

  /// Once, when `DailyViewModel` exists.
  void Init(const InitParam& param);

  /// Each showing is reported, asks for an interstitial until one has been shown, and tries again
  /// for a page of the feed that failed.
  void SetVisable(bool visable) override;

  /// Opens today's picture.
  void OnPress_IntroToday() { _layout.todayLevelItem.Open(); }

 private:
  enum class Paging { Idle, Running, Failed };

  std::optional<int> IndexAt(Vec2 point) const override { return _months.IndexAt(point); }
  void RefreshVisibleItems(bool requested) override;
  void LogLevelDetail() override;
  void ResetLastValues() override;

  void ShowPlaceholders();
  void ShowPictures();
  void UpdateTodayLevel();
  void ShowDate(std::chrono::year_month_day date);
  bool InView(const LibraryLevelItem& cell) const;

  void ExpandLevelList();
  Task<> Expand();
  void WrapLevels();
  void ResizeContent();

  Task<> ShowAd();

  DailyLayout _layout;
  /// Null before `Init`.
  content::LevelList* _levelList = nullptr;
  MonthGroups _months;
  int _pageVolume = 0;
  /// The positions that have a cell.
  IndexRange _window;
  /// The header is bound afresh whenever the first month comes into view.
  bool _todayInRange = false;
  Paging _paging = Paging::Idle;
  bool _showAd = false;
};

}  // namespace tessaly::browse
