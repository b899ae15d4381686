#pragma once

#include "browse/banners/library_banner_slider.h"
#include "browse/library/library_category_slider.h"
#include "browse/library/library_horizontal_slider.h"
#include "shell/fitting/fitters.h"

namespace tessaly::browse {

struct LibraryLayout {
  static constexpr float kHeaderTitleHeight = 80;
  /// Between the carousel and the tabs.
  static constexpr float kHeaderAddition = 20;
  static constexpr float kTabsHeight = 100;

  shell::SafeAreaFitter& safeAreaFitter;
  /// The sheet behind the pictures, whose top rises with the header.
  Node& expandableBackground;
  LibraryHorizontalSlider& horizontalSlider;
  /// Holds the title, the carousel and the tabs, and hangs from the top of the safe area.
  Node& headerArea;
  LibraryBannerSlider& bannerSlider;
  LibraryCategorySlider& categorySlider;
  /// Covers the screen above the safe area once the header has slid away.
  CanvasGroup& expansionArea;
};

LibraryLayout BuildLibraryLayout(Node& root);

}  // namespace tessaly::browse
