#pragma once

#include "shell/mesh/raw_image_replicator.h"

namespace tessaly::shell {

/// A copied image whose sprite can be swapped for another of the renderer's texture. Only the
/// texture coordinates change: the new sprite takes the old one's place and size.
class SpriteImageReplicator : public RawImageReplicator {
 public:
  using RawImageReplicator::RawImageReplicator;
  using RawImageReplicator::SetProperty;

  /// The template's, once the copy is built, until another is set.
  const Sprite& sprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) {
    Refresh(SetProperty(sprite, alpha(), scale(), uvScale()));
  }

  bool SetProperty(const Sprite& newSprite, float alpha, float scale, Vec2 uvScale);

 protected:
  std::vector<Vertex> InitVertices() override;

 private:
  Sprite _sprite;
};

/// The same for a sliced image. A swap reaches only its first quad.
using Scale9ImageReplicator = SpriteImageReplicator;

}  // namespace tessaly::shell
