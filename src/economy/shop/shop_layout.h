#pragma once

#include "engine/layout/line_layout.h"
#include "engine/scene/canvas_group.h"
#include "shell/widgets/gallery_view_header_background.h"

namespace tessaly::economy {

class ShopViewListShelfItem;
class ShopViewSubscribeShelfItem;

/// A page with a scrolling column, empty until the shelves are added to it.
struct ShopLayout {
  static ShopLayout Build(Node& root);

  ShopViewSubscribeShelfItem& AddSubscribeShelf() const;
  ShopViewListShelfItem& AddHintShelf() const;
  /// Sizes the shelves for the screen, and the scrolled content for those that show.
  void FitShelves() const;

  CanvasGroup& group;
  shell::GalleryViewHeaderBackground& headerBackground;
  Node& shopScrollRect;
  Node& contentRect;
  LineLayout& shelves;
};

}  // namespace tessaly::economy
