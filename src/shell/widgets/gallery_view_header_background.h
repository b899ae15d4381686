#pragma once

#include "engine/ui/image.h"

namespace tessaly::shell {

/// The white bar that drops in behind a page's title once the list below it has scrolled. It hangs
/// from the top of its parent and reaches far above it, so that neither a notch nor the bounce of
/// its arrival ever uncovers its upper edge.
class GalleryViewHeaderBackground final : public Component {
 public:
  GalleryViewHeaderBackground(Node& node, float headerHeight);

  bool visible() const { return _visible; }
  void SetVisible(bool visible);

 private:
  void Show();
  void Hide();
  float hiddenY() const;

  Image& _shadow;
  Image& _background;
  bool _visible = false;
};

}  // namespace tessaly::shell
