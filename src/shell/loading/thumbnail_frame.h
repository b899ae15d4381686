#pragma once

#include "engine/ui/image.h"

namespace tessaly::shell {

/// Shows a picture in its own proportions, and a faint logo for as long as there is none.
class ThumbnailFrame final : public Component {
 public:
  explicit ThumbnailFrame(Node& node);

  const Texture* image() const { return _picture.texture(); }
  /// Null clears it.
  void SetImage(const TexturePtr& texture);

 private:
  Image& _placeholder;
  Image& _picture;
};

}  // namespace tessaly::shell
