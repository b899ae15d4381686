#pragma once

#include "engine/ui/text.h"
#include "frame/enums.h"

namespace tessaly::browse {

/// What a page of the gallery shows in place of an empty list.
struct GalleryPlaceholderLayout {
  Node& root;
  Text& icon;
  Text& title;
  Text& hint;
  /// Room for a button, below the words.
  Node& action;

  /// Says what the page of that tab is for.
  void Describe(GalleryTab tab) const;
};

GalleryPlaceholderLayout BuildGalleryPlaceholderLayout(Node& page);

}  // namespace tessaly::browse
