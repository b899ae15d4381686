/*
 * Shows one category's list as a grid of recycled cells and fetches more before the player reaches
 * the end. Each refresh places the cells, which sets the window in view, then checks against that
 * window whether a fetch is due, and reports the scroll position to the library. A running fetch
 * is held in a shared record: its presence blocks a second one, and resetting the page cancels it.
 * Binding another category goes through the same reset, so a late answer cannot disturb the new
 * content.
 */
#include "browse/library/library_horizontal_slider_item.h"

#include "browse/library/first_page_timer.h"
#include "browse/library/library_messages.h"
#include "browse/library/library_view_model.h"
#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::browse {
namespace {

/// Rows above and below those in view whose thumbnails are fetched ahead.
constexpr int kPreloadRowCount = 1;
/// Without a network a request fails at once, and would be repeated in every frame.
constexpr float kRetrySeconds = 2;

}  // namespace

void LibraryHorizontalSliderItem::Init(const InitParam& param) {
  GridSpacing spacing = param.spacing;
  spacing.paddingBottom += Framework::Service<ResolutionManager>().SafeArea().min.y;
  _geometry = GridGeometry(spacing, param.size.x);
  _heightOverflow = param.heightOverflow;

  // The extra row is for a view that cuts through a row at both ends. A height of 1000 plus 425 at
  // a pitch of 300 gives 5 + 1 rows, and with two columns and the preloaded rows a volume of 2 *
  // (6 + 2) = 16.
  const int rowsInView = CeilToInt((param.size.y + _heightOverflow) / _geometry.pitch().y) + 1;
  _pageVolume = _geometry.columns() * (rowsInView + 2 * kPreloadRowCount);
  Framework::SetThumbnailRenderSpecifics(spacing.itemSize / param.size.x, _pageVolume);

  SetViewSize(param.size, _heightOverflow);
  // Needs the page volume, since an empty list is measured by its empty cards.
  ResizeContent();
  FillItemCache(_pageVolume + 2 * _geometry.columns(), spacing.itemSize);

  Framework::Service<GlobalEventService>().AddListener(*this);
  Framework::Model<LibraryViewModel>().categoryList.AddHandler(
      *this, [this](auto&) { OnCategoriesChanged(); });
}

void LibraryHorizontalSliderItem::SetVisable(bool visable) {
  // Armed only on the change from hidden to shown, so it must be checked before the base class
  // updates the state.
  if (visable && !this->visable()) _willLogCategoryPresent = true;
  PictureGrid::SetVisable(visable);
}

void LibraryHorizontalSliderItem::SetIndex(int index) {
  auto& model = Framework::Model<LibraryViewModel>();
  const content::Category& category = model.categoryList[index];
  _index = index;

  // Must come before the pointer is replaced, or this page would go on hearing from a list it no
  // longer shows.
  _levelList->RemoveHandler(*this);
  _levelList = model.levelListDic.Get(category.uuid, category.id);
  _levelList->name = category.name;
  // The page that asked for pictures hears of them through `Expand`; this is for the page that
  // shows the list when that one has moved on to another category.
  _levelList->AddHandler(*this, [this](auto&) { RefreshSoon(); });

  Rebuild();
  FirstPageTimer::GiveUp(index);
}

void LibraryHorizontalSliderItem::SetWillExpand(bool willExpand) {
  _willExpand = willExpand;
  ExpandLevelList();
}

EventHandlerBindings LibraryHorizontalSliderItem::GetHandlerBindings() {
  return {Bind<EventTypes::RefreshLevelList>(&LibraryHorizontalSliderItem::Rebuild)};
}

void LibraryHorizontalSliderItem::OnCategoriesChanged() {
  if (_index < 0) return;
  const content::Category& category = Framework::Model<LibraryViewModel>().categoryList[_index];
  // A change that leaves the same category in this place keeps the cells and any running fetch.
  if (category.uuid != _levelList->uuid) SetIndex(_index);
}

void LibraryHorizontalSliderItem::RefreshToShowNewContent() {
  if (visable()) Rebuild();
}

void LibraryHorizontalSliderItem::Rebuild() {
  ResetLastValues();
  ResizeContent();
  if (visable()) PlaceCells();
}

void LibraryHorizontalSliderItem::ResetLastValues() {
  PictureGrid::ResetLastValues();
  _window = {};
  // The task holds its own reference to the record and sees the mark when it resumes. The member
  // becomes null at once, so a new fetch need not wait for the old one.
  if (_expandInfo) std::exchange(_expandInfo, nullptr)->canceled = true;
}

void LibraryHorizontalSliderItem::ResizeContent() {
  // Even a short list gets the extra height, which leaves room to scroll the header away.
  SetContentHeight(
      std::max(node().size().y + _heightOverflow, _geometry.ContentHeight(CellCount())));
}

void LibraryHorizontalSliderItem::RefreshVisibleItems(bool requested) {
  if (requested) ResizeContent();
  // The cells come before the fetch check, which relies on the window that PlaceCells sets.
  PlaceCells();
  ExpandLevelList();

  SliderItemContentPositionChanged moved;
  moved.positionOffset = contentOffset();
  moved.index = _index;
  Bubble(moved);
}

void LibraryHorizontalSliderItem::PlaceCells() {
  _window = _geometry.CellsTouching(TopDepth(), BottomDepth(), CellCount());
  const IndexRange preloaded =
      _geometry.CellsTouching(TopDepth(), BottomDepth(), CellCount(), kPreloadRowCount);
  // Recycled before new cells are placed, so that these can use the ones set free.
  RecycleOutside(preloaded);
  for (int index = preloaded.start; index < preloaded.end; ++index) ShowCell(index);
}

void LibraryHorizontalSliderItem::ShowCell(int index) {
  const PicturePtr picture = index < _levelList->Length() ? (*_levelList)[index] : nullptr;
  LibraryLevelItem* cell = CellAt(index);
  const bool isNew = !cell;
  if (isNew) cell = PlaceCell(index, _geometry.CellCenter(index));
  if (!cell) return;

  cell->SetPreloading(!_window.Contains(index));
  // A cell that keeps its picture also keeps its presentation time. A new cell goes on even
  // without a picture, so that an empty card is reported once for each binding and not on every
  // refresh.
  if (!isNew && cell->data() == picture) return;

  // Emptied first: a picture whose badge has no drawing would keep that of the one before.
  if (cell->data()) cell->SetData(nullptr);
  cell->SetData(picture);
  cell->category = _levelList->name;
  cell->presentationTime = 0;
  if (!picture) Fire(EmptyFramePresented{.position = index, .name = _levelList->name});
}

int LibraryHorizontalSliderItem::CellCount() const {
  return _levelList->Length() > 0 ? _levelList->Length() : _pageVolume;
}

// Negative until the content has moved by more than the overflow and the padding: with 425 and 5,
// an offset of 500 gives 70.
float LibraryHorizontalSliderItem::TopDepth() const {
  return contentOffset() - _heightOverflow - _geometry.spacing().paddingTop;
}

float LibraryHorizontalSliderItem::BottomDepth() const {
  return contentOffset() + _geometry.spacing().paddingTop + node().size().y;
}

void LibraryHorizontalSliderItem::ExpandLevelList() {
  if (!_willExpand || !visable() || _levelList->endReached() || _expandInfo) return;
  // Fetches once no more than a page volume lies beyond the window. With a volume of 16 and 40
  // pictures, that is when the window ends at 24; an empty list is due at once.
  if (_levelList->Length() - _window.end > _pageVolume) return;

  _expandInfo = std::make_shared<ExpandInfo>(_levelList->name);
  Expand(_expandInfo).Detach();
}

Task<> LibraryHorizontalSliderItem::Expand(std::shared_ptr<ExpandInfo> request) {
  const Stopwatch stopwatch;
  // The list outlives the page, and calls this whenever a fresh first page replaces a stored one.
  const auto onRefreshed = [page = Weak(this)] {
    if (page) page->RefreshToShowNewContent();
  };
  const int received =
      co_await _levelList->Expand(content::LevelList::kLibraryPageSize, onRefreshed);
  if (received > 0) {
    // The name comes from the request, because the page may show another category by now.
    Fire(PictureGroupPageLoaded{.categoryName = request->categoryName,
                                .timeConsumed = stopwatch.elapsedSeconds()});
  }
  // During this wait the record stays in place, which keeps ExpandLevelList from trying again,
  // unless a reset clears it.
  if (received < 0) co_await Delay(kRetrySeconds);
  // A canceled request must stop here: the page may already have a newer one, which the reset
  // below would cancel.
  if (request->canceled) co_return;

  // The cells in view are bound again, so a picture counts as seen only from now on.
  ResetLastValues();
  ResizeContent();
}

void LibraryHorizontalSliderItem::LogLevelDetail() {
  if (!willLogDetail) return;
  LogImpressions();
  LogFirstPageLoaded();
}

void LibraryHorizontalSliderItem::LogImpressions() {
  const IndexRange seen = _geometry.CellsWithin(TopDepth(), BottomDepth(), _levelList->Length());
  for (int index = seen.start; index < seen.end; ++index) {
    LibraryLevelItem* cell = CellAt(index);
    if (!cell || !cell->data() || presented(index)) continue;

    // Loading time grows by a frame for as long as the thumbnail is missing, and the presentation
    // is not counted until it is there.
    if (!cell->thumbnailReady()) {
      cell->loadingTime += Time::delta();
      continue;
    }
    // The last picture in view stands for the whole category, so its loading time is the one
    // reported.
    if (index == seen.end - 1) LogCategoryPresent(cell->loadingTime);
    cell->loadingTime = 0;
    CountPresentation(*cell);
  }
}

void LibraryHorizontalSliderItem::LogCategoryPresent(float loadingSeconds) {
  constexpr float kUnnoticedSeconds = 0.1f;
  if (!std::exchange(_willLogCategoryPresent, false)) return;

  // Given in whole milliseconds: 0.25 seconds becomes 250, while 0.05 is below the threshold and
  // becomes 0.
  const int time = loadingSeconds < kUnnoticedSeconds ? 0 : static_cast<int>(loadingSeconds * 1000);
  Fire(PictureGroupPresented{.time = time, .category = _levelList->name});
}

void LibraryHorizontalSliderItem::LogFirstPageLoaded() {
  FirstPageTimer::Start(_index);
  // Once the first row has left the view, the time would no longer tell how long the player waited
  // for it.
  if (_window.start > 0) FirstPageTimer::GiveUp(_index);

  for (int index = 0; index < FirstPageTimer::kPictureCount; ++index) {
    const LibraryLevelItem* cell = CellAt(index);
    if (!cell || !cell->thumbnailReady()) return;
  }
  FirstPageTimer::Finish(_index, _levelList->name);
}

}  // namespace tessaly::browse
