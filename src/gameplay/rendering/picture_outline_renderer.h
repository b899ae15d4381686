#pragma once

#include "engine/ui/raw_image.h"

namespace tessaly::gameplay {

/// The lines over a replayed picture, stretched across its node. It draws nothing before `Init`.
class PictureOutlineRenderer final : public RawImage {
 public:
  explicit PictureOutlineRenderer(Node& node);

  /// With a coloured image, the lines take darker shades of it.
  void Init(const TexturePtr& outlineTexture, const TexturePtr& filledTexture);
  /// Lets go of both textures.
  void Clear();
};

}  // namespace tessaly::gameplay
