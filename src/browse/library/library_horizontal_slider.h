#pragma once

#include <vector>

#include "browse/grid/grid_pager.h"
#include "browse/library/library_horizontal_slider_item.h"

namespace tessaly::browse {

/// The library's pager, with a page for each category. Categories that only pass by on the way to
/// another fetch nothing, and pictures do not count as seen during a swipe.
class LibraryHorizontalSlider final : public GridPager {
 public:
  struct InitParam {
    /// The height of the part of the header that slides away.
    float itemHeightOverflow = 0;
    int volume = 0;
    Vec2 size;
  };

  explicit LibraryHorizontalSlider(Node& node) : GridPager(node) {}

  void Init(const InitParam& param);

  void SetVisable(bool visable) override;

 private:
  void OnStart() override;
  void OnPointerDownEvent(PointerDownEvent& event) override;
  void OnDragBeginEvent(DragBeginEvent& event) override;
  void OnPageChosen() override;
  void OnMoveStarted() override { SetItemsExpand(false); }
  void OnMoveEnded(bool arrived) override;

  void BindPage(LibraryHorizontalSliderItem& page, int index);
  void SetItemsExpand(bool willExpand);
  void SetItemsLogDetail(bool willLog);

  std::vector<LibraryHorizontalSliderItem*> _allItems;
};

}  // namespace tessaly::browse
