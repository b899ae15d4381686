#pragma once

#include "browse/banners/library_banner_indicator_item.h"
#include "browse/banners/library_banner_item.h"

namespace tessaly::browse {

/// The carousel: a strip that is centred while it stands at 0, and a row of dots below it.
struct BannerLayout {
  Node& strip;
  Node& indicatorContainer;

  /// `center` is measured from the strip's top left corner. `place` counts from the middle, and
  /// names the node: "Banner" for 0, and "Banner-1" and "Banner+1" for its neighbours.
  LibraryBannerItem& AddItem(int place, Vec2 center, Vec2 size) const;
  LibraryBannerIndicatorItem& AddIndicator() const;
  void PutIndicatorsBelow(float depth) const;
};

BannerLayout BuildBannerLayout(Node& viewport, Node& strip);

/// Crops an item's picture, whatever its proportions, so that it fills the item.
void FitBannerPicture(RawImage& image);

}  // namespace tessaly::browse
