#pragma once

#include "browse/grid/grid_pager.h"

namespace tessaly::browse {

/// The gallery's pager, with a page for each tab. It glides to the model's current tab, and a swipe
/// changes that.
class GalleryViewHorizontalSlider final : public GridPager {
 public:
  struct InitParam {
    /// Within the safe area. The pager reaches on down to the edge of the screen.
    Vec2 size;
  };

  explicit GalleryViewHorizontalSlider(Node& node) : GridPager(node) {}

  void Init(const InitParam& param);

 private:
  void AddListView();
  void OnCurrentTabChanged();
  void OnPageChosen() override;
};

}  // namespace tessaly::browse
