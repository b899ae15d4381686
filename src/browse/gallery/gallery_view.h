#pragma once

#include "browse/gallery/gallery_layout.h"

namespace tessaly::browse {

/// The page of the player's own pictures: a header with the tabs and the ways to the achievements
/// and the settings, above a pager of three lists. Tabs and pager both follow `GalleryViewModel`.
class GalleryView final : public Component, public IVisible {
 public:
  explicit GalleryView(Node& node) : Component(node), _layout(BuildGalleryLayout(node)) {}

  /// Once, when `GalleryViewModel` is initialised.
  void Init();

  bool visable() const { return _visible; }
  /// Every change, either way, fires `GalleryTabShown`.
  void SetVisable(bool visable) override;

 private:
  GalleryLayout _layout;
  bool _visible = true;
};

}  // namespace tessaly::browse
