/*
 * Shows a list of levels as a grid of recycled cells, and asks the list for more as the player
 * nears the end of what is loaded. Init fixes the geometry and fills the pool that refreshes draw
 * on, so it must come before the first refresh. A new list, or a change in the one shown, empties
 * the grid through ResetLastValues; the next layout pass then has RefreshVisibleItems work out the
 * window of positions, fill it with cells and perhaps start a request. When the request returns,
 * RefreshSoon starts that cycle again.
 */
#include "browse/grid/gallery_level_list_view.h"

#include "content/player/player_play_record_list.h"
#include "frame/boot/app_facts.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"
#include "shell/widgets/layout_messages.h"

namespace tessaly::browse {
namespace {

constexpr int kPageSize = 40;
/// Even a short list gives this much to a drag.
constexpr float kLeastTravel = 100;

}  // namespace

GalleryLevelListView::GalleryLevelListView(Node& node)
    : PictureGrid(node, ViewType::MyView), _placeHolder(BuildGalleryPlaceholderLayout(node)) {}

void GalleryLevelListView::Init(const InitParam& param) {
  const float topVisibleOffset = AppFacts::IsLandscape() ? 322 : 262;
  GridSpacing spacing = param.spacing;
  spacing.paddingTop += topVisibleOffset;
  spacing.paddingBottom += Framework::Service<ResolutionManager>().SafeArea().min.y;
  // The top padding is part of the geometry, so TopDepth is negative until the first row reaches
  // the top: with a padding of 262 and no scrolling it is -262.
  _geometry = GridGeometry(spacing, param.size.x);
  _pageVolume = _geometry.columns() * CeilToInt(param.size.y / _geometry.pitch().y);

  SetViewSize(param.size);
  _placeHolder.root.SetScale(Framework::isWideScreen() ? 1.1f : 1);
  // A view 3.3 rows high counts as 4 and, scrolled between rows, touches 5 at most, so two rows
  // beyond a page are enough.
  FillItemCache(_pageVolume + 2 * _geometry.columns(), spacing.itemSize);
  ResetLastValues();
}

void GalleryLevelListView::SetData(content::PlayerPlayRecordList* list) {
  if (_levelList) _levelList->stateChangeListeners.Disconnect(*this);
  _levelList = list;
  if (list) list->stateChangeListeners.Connect(*this, [this](auto&) { ResetLastValues(); });
  _placeHolder.Describe(tab);
  ResetLastValues();
}

int GalleryLevelListView::levelCount() const { return _levelList ? _levelList->Length() : 0; }

/// A list that changes drops its pictures and loads them again. Meanwhile the grid keeps room for
/// them, so that it neither loses its place nor flashes the placeholder.
int GalleryLevelListView::ExpectedCount() const {
  if (!_levelList) return 0;
  return levelCount() > 0 ? levelCount() : static_cast<int>(_levelList->ids().size());
}

void GalleryLevelListView::ResetLastValues() {
  PictureGrid::ResetLastValues();
  _expandRequest.EndWork();
  // A request that is ended may not get as far as clearing this, and while it stays set no further
  // page is asked for.
  _expanding = false;
  ResizeContent();
}

void GalleryLevelListView::ResizeContent() {
  SetContentHeight(
      std::max(node().size().y + kLeastTravel, _geometry.ContentHeight(ExpectedCount())));
  _placeHolder.root.SetActive(ExpectedCount() == 0);
}

void GalleryLevelListView::RefreshVisibleItems(bool requested) {
  if (requested) {
    ResizeContent();
  } else {
    shell::ScrollViewContentPositionChangedEvent moved;
    moved.contentRect = &content();
    moved.offsetTop = contentOffset();
    Bubble(moved);
  }

  _window = _geometry.CellsTouching(TopDepth(), TopDepth() + node().size().y, ExpectedCount());
  RecycleOutside(_window);
  // The window also counts pictures that are still to be loaded, so the loop stops at those that
  // are there.
  for (int index = _window.start; index < std::min(_window.end, levelCount()); ++index) {
    if (CellAt(index)) continue;
    LibraryLevelItem* cell = PlaceCell(index, _geometry.CellCenter(index));
    if (!cell) break;
    cell->SetData((*_levelList)[index]);
    cell->category = "my";
    cell->tab = tab;
  }
  ExpandLevelList();
}

void GalleryLevelListView::LogLevelDetail() {
  const IndexRange seen =
      _geometry.CellsWithin(TopDepth(), TopDepth() + node().size().y, levelCount());
  for (int index = seen.start; index < seen.end; ++index) {
    if (LibraryLevelItem* cell = CellAt(index)) CountPresentation(*cell);
  }
}

void GalleryLevelListView::ExpandLevelList() {
  if (!_levelList || _levelList->endReached() || _expanding) return;
  // With 16 cells to a page and 120 pictures loaded, more are asked for once the window ends at
  // 104 or beyond.
  if (levelCount() - _window.end > _pageVolume) return;
  // A list that is being loaded again is asked for everything down to the window's end and a page
  // more, such as 60 + 40 = 100.
  Expand(_expandRequest, levelCount() == 0 ? _window.end + kPageSize : kPageSize).Detach();
}

Task<> GalleryLevelListView::Expand(const Owner&, int count) {
  _expanding = true;
  co_await _levelList->Expand(count);
  _expanding = false;
  RefreshSoon();
}

}  // namespace tessaly::browse
