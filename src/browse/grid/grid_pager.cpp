/*
 * Turns swipes and page changes into glides that end on a whole page, and lends its grids to the
 * pages in view. Each layout pass runs ChangeVisibleItems, which takes grids back from pages that
 * have left before it places new ones. A touch stops a glide; the release picks a page, tells the
 * derived class and, within the row of pages, starts the next glide. OnMoveStarted is called when
 * a glide begins, and OnMoveEnded when it arrives or is stopped.
 */
#include "browse/grid/grid_pager.h"

#include <algorithm>
#include <utility>

#include "browse/grid/scrolling.h"
#include "shell/theme/builders.h"

namespace tessaly::browse {
namespace {

/// A release faster than this, in units per second, turns the page however short the swipe.
constexpr float kSwipeDetectThreshold = 300;
constexpr float kSnapSmoothTime = 0.2f;
constexpr float kSnapMaxSpeed = 30000;

}  // namespace

GridPager::GridPager(Node& node)
    : ScrollRectAdapter(MakeScrollable(node, kSideways)),
      _hitReceiver(ui::Touchable(ui::Group(node, "HitReceiver"))) {
  _hitReceiver.SetSiblingIndex(0);
}

void GridPager::SetVisable(bool visable) {
  if (visable == this->visable()) return;

  ScrollRectAdapter::SetVisable(visable);
  // Reports the glide as not arrived, although the content is then put on its target.
  StopMoveAction();
  // Or the pager could come back stuck between two pages.
  content().SetAnchoredX(-pageWidth() * _currentIndex);
  for (const Slot& slot : _slots) {
    if (slot.page) slot.grid.SetVisable(visable);
  }
  // A touch that was under way may have turned the grids' drags off.
  SetItemsInteractive(true);
}

void GridPager::SetCurrentIndex(int index) {
  _currentIndex = index;
  // The page that is left must not scroll on, and take the header with it.
  for (const Slot& slot : _slots) slot.grid.StopMovement();
  ChangeVisibleItems();
  StartMoveAction();
}

PictureGrid* GridPager::GridOf(int index) const {
  const auto slot = std::ranges::find(_slots, std::optional(index), &Slot::page);
  return slot == _slots.end() ? nullptr : &slot->grid;
}

void GridPager::SetPages(int volume, Vec2 size, float reachAbove) {
  node().SetSize(size);
  content().SetSize({size.x * volume, size.y});
  _hitReceiver.Stretch({.top = -reachAbove});
  _itemContentOffsets.assign(volume, 0);
}

void GridPager::AddGrid(PictureGrid& grid, std::function<void(int)> bind) {
  grid.SetVisable(false);
  _slots.push_back({grid, std::move(bind), std::nullopt});
}

void GridPager::ChangeVisibleItems() {
  if (_slots.empty()) return;

  const IndexRange inView = PagesInView();
  // Grids are freed first: going from pages 0 and 1 to pages 1 and 2, page 2 needs the grid that
  // page 0 had.
  for (Slot& slot : _slots) {
    if (!slot.page || inView.Contains(*slot.page)) continue;
    _itemContentOffsets[*slot.page] = slot.grid.contentOffset();
    slot.grid.SetVisable(false);
    slot.page.reset();
  }
  for (int index = inView.start; index < inView.end; ++index) {
    if (!GridOf(index)) PlacePage(index);
  }
}

IndexRange GridPager::PagesInView() const {
  const float position = -contentX() / pageWidth();
  const int nearest = RoundToInt(position);
  // At a width of 1000, an x of -1000.4 counts as page 1 alone, while -1300 shows pages 1 and 2.
  const bool aligned = std::abs(contentX() + pageWidth() * nearest) < 1;
  const int first = aligned ? nearest : FloorToInt(position);
  return {std::max(first, 0), std::min(first + (aligned ? 1 : 2), volume())};
}

void GridPager::PlacePage(int index) {
  // Needs a free slot. Two grids are enough, since PagesInView gives two pages at most.
  Slot& slot = *std::ranges::find_if(_slots, [](const Slot& slot) { return !slot.page; });
  slot.page = index;
  slot.grid.node().SetAnchoredPosition({pageWidth() * index, 0});
  slot.grid.SetVisable(visable());
  // A page left at 500 comes back at 500 if the shared offset is 300, but at 600 if that is 600.
  slot.grid.SetContentOffset(forceResetItemContentOffset
                                 ? unifiedItemContentOffset
                                 : std::max(unifiedItemContentOffset, _itemContentOffsets[index]));
  slot.bind(index);
}

void GridPager::StartMoveAction() {
  StopMoveAction();
  // Set before the routine starts, since a glide that begins near its target may arrive at once
  // and clear it.
  _moving = true;
  OnMoveStarted();

  // Takes over the speed of the swipe, which has to be read before StopMovement.
  const Glide snap{-pageWidth() * _currentIndex, kSnapSmoothTime, kSnapMaxSpeed,
                   scrollRect().velocity().x};
  scrollRect().StopMovement();
  _moveAction = StartRoutine(GlideContent(content(), snap, [this] {
    ChangeVisibleItems();
    _moving = false;
    OnMoveEnded(/*arrived=*/true);
  }));
}

void GridPager::StopMoveAction() {
  // Cleared before OnMoveEnded, so that the handler finds the pager at rest. Without a glide under
  // way, nothing is reported.
  if (!std::exchange(_moving, false)) return;
  _moveAction.Stop();
  OnMoveEnded(/*arrived=*/false);
}

void GridPager::SetItemsInteractive(bool interactive) {
  for (const Slot& slot : _slots) slot.grid.interactive = interactive;
}

void GridPager::OnPointerDownEvent(PointerDownEvent& event) {
  ScrollRectAdapter::OnPointerDownEvent(event);

  // A pager that is caught in motion keeps the whole gesture.
  const bool pulledPastAnEnd = contentX() > 1 || contentX() + content().size().x < pageWidth() - 1;
  if (pulledPastAnEnd || _moving) SetItemsInteractive(false);
  // Comes after the test above, which still needs `_moving`.
  StopMoveAction();
}

void GridPager::OnPointerUpEvent(PointerUpEvent& event) {
  ScrollRectAdapter::OnPointerUpEvent(event);
  if (volume() == 0 || !visable()) return;

  const float position = -contentX() / pageWidth();
  const int before = FloorToInt(position);
  const float velocity = scrollRect().velocity().x;
  // At a position of 1.4, a slow release settles on page 1, and a fast swipe to the left on page
  // 2.
  const bool onward =
      std::abs(velocity) > kSwipeDetectThreshold ? velocity < 0 : position - before > 0.5f;
  _currentIndex = std::clamp(before + (onward ? 1 : 0), 0, volume() - 1);

  OnPageChosen();
  SetItemsInteractive(true);
  // Beyond either end, the scroll view springs back by itself.
  if (before >= 0 && before + 1 < volume()) StartMoveAction();
}

}  // namespace tessaly::browse
