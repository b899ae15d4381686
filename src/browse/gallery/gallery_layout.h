#pragma once

#include "browse/gallery/gallery_view_horizontal_slider.h"
#include "browse/gallery/gallery_view_tab_switcher.h"

namespace tessaly::browse {

struct GalleryLayout {
  /// The sheet behind the lists.
  Node& scrollViewBackground;
  GalleryViewHorizontalSlider& galleryLevelListViewSlider;
  /// Hangs from the top of the safe area, and hides the lists as they scroll under it.
  Node& headerRect;
  GalleryViewTabSwitcher& tabSwitcher;
};

GalleryLayout BuildGalleryLayout(Node& root);

/// The way out of an empty list. It fills `slot`.
void BuildGoToLibraryButton(Node& slot);

}  // namespace tessaly::browse
