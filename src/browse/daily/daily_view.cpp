/*
 * Runs the daily page over a scrolling grid in which `MonthGroups` decides where each picture
 * goes. Each refresh shows placeholders while the feed is empty and pictures once it is not, then
 * checks whether another page of the feed is due. A page that arrives is sorted into months, the
 * content is resized, and the remembered values are cleared so that the next refresh starts
 * afresh. `_window` ties these steps together: placing sets it, and paging and reporting read it.
 */
#include "browse/daily/daily_view.h"

#include <utility>

#include "browse/daily/daily_view_model.h"
#include "economy/ads/advertisement_service.h"
#include "engine/core/log.h"
#include "engine/core/scope_guard.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::browse {
namespace {

constexpr int kPageSize = 40;
constexpr int kCachedPages = 3;
/// What reports give as the position of the header's picture.
constexpr int kTodayIndex = -1;

// Rounds down to a whole day without converting between time zones, so the date is that of the
// clock that `time` comes from.
std::chrono::year_month_day DateOf(auto time) {
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

}  // namespace

DailyView::DailyView(Node& node)
    : PictureGrid(node, ViewType::DailyView),
      _layout(BuildDailyLayout(node, content(), [this] { OnPress_IntroToday(); })) {}

void DailyView::Init(const InitParam& param) {
  const auto& resolution = Framework::Service<ResolutionManager>();
  const Vec2 canvas = resolution.CurrentResolution();
  const Rect safeArea = resolution.SafeArea();
  SetViewSize({canvas.x, safeArea.max.y});
  // With a canvas 2400 high and a safe area that ends at 2300, the view is 2300 high and its
  // offset is -100.
  node().SetAnchoredY(safeArea.max.y - canvas.y);

  GridSpacing spacing = param;
  // The header is counted as top padding, so depth 0 in `MonthGroups` is the top of the first
  // month's bar, not of the page.
  spacing.paddingTop += DailyLayout::kHeaderHeight;
  spacing.paddingBottom += safeArea.min.y;
  const GridGeometry grid(spacing, canvas.x);
  _months = MonthGroups(grid);
  // Two rows more than fill the view: at a height of 2000, a pitch of 400 and 2 columns, that is 7
  // rows or 14 cells.
  _pageVolume = grid.columns() * CeilToInt(node().size().y / grid.pitch().y + 2);
  _levelList = &Framework::Model<DailyViewModel>().levelList;
  ResizeContent();
  FillItemCache(kCachedPages * _pageVolume, spacing.itemSize);

  LibraryLevelItem& today = _layout.todayLevelItem;
  today.Init();
  today.location = ViewType::DailyView;
  today.index = kTodayIndex;
  ShowDate(DateOf(Time::localNow()));
  ResetLastValues();
}

void DailyView::SetVisable(bool visable) {
  if (visable == this->visable()) return;

  PictureGrid::SetVisable(visable);
  if (!visable) return;

  // Only a failure is cleared. A request that is still running keeps its state, so showing the
  // page again can't start a second one.
  if (_paging == Paging::Failed) _paging = Paging::Idle;
  Fire(DailyUpdateViewShown{});
  if (!_showAd) ShowAd().Detach();
}

Task<> DailyView::ShowAd() {
  auto& ads = Framework::Service<economy::AdvertisementService>();
  // True means that an ad has been shown, not that one is due.
  if (co_await ads.ShowVideo(economy::EnterDaily())) _showAd = true;
}

void DailyView::ResetLastValues() {
  PictureGrid::ResetLastValues();
  // With the window empty and the header out of range, the next `ShowPictures` binds today's
  // picture again, even if the first month never left the view.
  _window = {};
  _todayInRange = false;
  if (!_levelList) return;

  LibraryLevelItem& today = _layout.todayLevelItem;
  today.SetVisable(visable());
  today.SetData(nullptr);
}

void DailyView::RefreshVisibleItems(bool) {
  if (!_levelList) return;

  _levelList->Length() == 0 ? ShowPlaceholders() : ShowPictures();
  // Comes last because it compares the feed's length with the window that was just set.
  ExpandLevelList();
}

void DailyView::ShowPlaceholders() {
  _window = {0, _pageVolume};
  for (int index = _window.start; index < _window.end; ++index) {
    if (CellAt(index)) continue;
    // There are no months yet, so the plain grid is used, moved down by one bar. Position 0 is an
    // ordinary cell here, while in the filled feed it belongs to the header.
    const Vec2 center = _months.grid().CellCenter(index) - Vec2(0, MonthGroups::kMonthBarHeight);
    PlaceCell(index, center)->SetData(nullptr);
    Fire(EmptyFramePresented{.position = index});
  }
}

void DailyView::ShowPictures() {
  // Turns the scroll offset into a depth below the first bar: with a top padding of 450, offset
  // 1000 is depth 550, and offset 0 is -450, which still counts as the first month.
  const float top = contentOffset() - _months.grid().spacing().paddingTop;
  const bool todayWasInRange = std::exchange(_todayInRange, _months.InFirstMonth(top));
  // Acts only on the step into the first month, not on each refresh within it.
  if (_todayInRange && !todayWasInRange) UpdateTodayLevel();

  _window = _months.CellsNear(top, top + node().size().y);
  RecycleOutside(_window);
  for (int index = _window.start; index < _window.end; ++index) {
    if (CellAt(index)) continue;
    LibraryLevelItem* cell = PlaceCell(index, _months.CellCenter(index));
    // Without a cell the pass ends. The positions left over still have none, so a later refresh
    // tries them again.
    if (!cell) break;
    cell->SetShowReleaseDate(true);
    cell->SetData((*_levelList)[index]);
    cell->category = "daily";
  }
}

void DailyView::UpdateTodayLevel() {
  // The feed must not be empty; `ShowPictures`, the only caller, runs only when it has pictures.
  const PicturePtr& picture = (*_levelList)[0];
  const std::chrono::year_month_day date = DateOf(picture->onlineDate);
  LibraryLevelItem& today = _layout.todayLevelItem;
  today.presentationTime = 0;
  today.SetData(picture);
  today.category = std::to_string(static_cast<unsigned>(date.month()));
  ShowDate(date);
  Log::Info("【DAILY】: 刷新today");
}

void DailyView::ShowDate(std::chrono::year_month_day date) {
  _layout.textTodayMonth.SetText(MonthName(date.month()));
  _layout.textTodayDay.SetText(std::to_string(static_cast<unsigned>(date.day())));
}

void DailyView::LogLevelDetail() {
  for (int index = _window.start; index < _window.end; ++index) {
    LibraryLevelItem* cell = CellAt(index);
    // The window holds rows of slack beyond the screen, so having a cell isn't enough to count.
    if (cell && cell->thumbnailReady() && InView(*cell)) CountPresentation(*cell);
  }
  if (_layout.todayLevelItem.thumbnailReady()) CountPresentation(_layout.todayLevelItem);
}

bool DailyView::InView(const LibraryLevelItem& cell) const {
  constexpr float kNominalSize = 360;
  const float paddingTop = _months.grid().spacing().paddingTop - DailyLayout::kHeaderHeight;
  // Takes each cell as 360 high and asks that it fit whole. At offset 1000, a centre at -1500 and
  // no extra padding, `top` is -320, so the view must be higher than 680.
  const float top = contentOffset() + cell.node().localPosition().y + kNominalSize / 2 - paddingTop;
  return top < 0 && node().size().y > kNominalSize - top;
}

void DailyView::ExpandLevelList() {
  // With a page volume of 14 and a window that ends at 30, a feed of 44 asks for more and one of
  // 45 does not. An empty feed passes too, which is how the first page is requested.
  const bool nearTheEnd = _levelList->Length() - _window.end <= _pageVolume;
  if (nearTheEnd && !_levelList->endReached() && _paging == Paging::Idle) Expand().Detach();
}

Task<> DailyView::Expand() {
  _paging = Paging::Running;
  // Failure is the default, so leaving early in any way settles as `Failed`, and refreshes don't
  // ask again until the page is next shown.
  Paging outcome = Paging::Failed;
  const ScopeGuard settle([&] { _paging = outcome; });
  if (co_await _levelList->Expand(kPageSize) < 0) co_return;

  // The months must be extended first, because the content's height is taken from them.
  WrapLevels();
  ResizeContent();
  ResetLastValues();
  outcome = Paging::Idle;
}

/// Sorts the pictures that have arrived into their months.
void DailyView::WrapLevels() {
  const GridSpacing& spacing = _months.grid().spacing();
  // Starts at 1 when there are no groups, which leaves position 0 to the header. After a first
  // page of 40, the next one starts at 40.
  for (int index = _months.endIndex(); index < _levelList->Length(); ++index) {
    const std::chrono::year_month_day date = DateOf((*_levelList)[index]->onlineDate);
    // A month that runs on into a new page extends its group and keeps its bar. A bar never has to
    // move, since a group's offset is fixed when it opens.
    if (!_months.Add(date.year() / date.month())) continue;
    _layout.AddMonthBar(spacing.paddingTop + _months.groups().back().yOffset, spacing.paddingLeft)
        .SetMonth(date.month());
  }
}

void DailyView::ResizeContent() {
  const GridGeometry& grid = _months.grid();
  // The page volume is a whole number of rows, so nothing is lost: 14 cells in 2 columns are 7
  // rows.
  const int placeholderRows = _pageVolume / grid.columns();
  const float placeholders = MonthGroups::kMonthBarHeight + grid.pitch().y * placeholderRows;
  const float height = _levelList->Length() == 0 ? placeholders : _months.height();
  SetContentHeight(
      std::max(node().size().y, height + grid.spacing().paddingTop + grid.spacing().paddingBottom));
}

}  // namespace tessaly::browse
