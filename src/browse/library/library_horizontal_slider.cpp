/*
 * Shares a fixed set of pages among all categories and steers when they may fetch and when they
 * measure what is seen. The start of a move stops fetching, a page bound to the destination on the
 * way may fetch again, and a touch or the end of the move allows it for all. A drag stops the
 * measuring until a move arrives.
 */
#include "browse/library/library_horizontal_slider.h"

#include "browse/library/library_messages.h"

namespace tessaly::browse {

void LibraryHorizontalSlider::Init(const InitParam& param) {
  SetPages(param.volume, param.size, param.itemHeightOverflow);
  for (int i = 0; i < kGridCount; ++i) {
    auto& page = content().AddChild("CategoryPage").Add<LibraryHorizontalSliderItem>();
    page.Init({.size = param.size,
               .heightOverflow = param.itemHeightOverflow,
               .spacing = GridSpacing::ForScreen(/*paddingTop=*/5, /*paddingBottom=*/200)});
    AddGrid(page, [this, &page](int index) { BindPage(page, index); });
    _allItems.push_back(&page);
  }
}

void LibraryHorizontalSlider::SetVisable(bool visable) {
  // A repeated call must not switch fetching and measuring back on in the middle of a move or a
  // drag.
  if (visable == this->visable()) return;

  GridPager::SetVisable(visable);
  SetItemsExpand(true);
  SetItemsLogDetail(true);
}

void LibraryHorizontalSlider::OnStart() {
  // If nobody has asked for a category by now, the first one is the one to load.
  if (!moving()) OnMoveEnded(/*arrived=*/true);
}

void LibraryHorizontalSlider::OnPointerDownEvent(PointerDownEvent& event) {
  GridPager::OnPointerDownEvent(event);
  SetItemsExpand(true);
}

void LibraryHorizontalSlider::OnDragBeginEvent(DragBeginEvent& event) {
  GridPager::OnDragBeginEvent(event);
  SetItemsLogDetail(false);
}

void LibraryHorizontalSlider::OnPageChosen() {
  CurrentCategoryIndexChanged request;
  request.targetIndex = currentIndex();
  Bubble(request);
}

void LibraryHorizontalSlider::OnMoveEnded(bool arrived) {
  SetItemsExpand(true);
  if (arrived) SetItemsLogDetail(true);
}

void LibraryHorizontalSlider::BindPage(LibraryHorizontalSliderItem& page, int index) {
  // The index goes first: SetWillExpand can fetch at once, and would do so for the page's former
  // category.
  page.SetIndex(index);
  if (moving()) page.SetWillExpand(index == currentIndex());
}

void LibraryHorizontalSlider::SetItemsExpand(bool willExpand) {
  for (LibraryHorizontalSliderItem* page : _allItems) page->SetWillExpand(willExpand);
}

void LibraryHorizontalSlider::SetItemsLogDetail(bool willLog) {
  for (LibraryHorizontalSliderItem* page : _allItems) page->willLogDetail = willLog;
}

}  // namespace tessaly::browse
