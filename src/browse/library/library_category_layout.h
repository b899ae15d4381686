#pragma once

#include "browse/library/library_category_item.h"
#include "engine/scene/canvas_group.h"

namespace tessaly::browse {

struct LibraryCategoryLayout {
  CanvasGroup& backgroundNoShadow;
  CanvasGroup& backgroundShadow;
  Node& backgroundLayer;
  Node& textLayer;

  /// The tab's node is named "CategoryTab" and its index.
  LibraryCategoryItem& AddTab(int index) const;
};

/// `viewport` scrolls `content` and is narrower than its parent, the bar, which gets the
/// backgrounds.
LibraryCategoryLayout BuildLibraryCategoryLayout(Node& viewport, Node& content);

}  // namespace tessaly::browse
