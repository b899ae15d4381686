/*
 * Swaps the sprite by rewriting the uvs of the first quad, and leaves the other properties to the
 * base setter.
 */
#include "shell/mesh/sprite_image_replicator.h"

namespace tessaly::shell {

bool SpriteImageReplicator::SetProperty(const Sprite& newSprite, float alpha, float scale,
                                        Vec2 uvScale) {
  vertexDatas();  // Building the copy is what takes over the template's sprite.
  const bool swapped = newSprite != _sprite;
  if (swapped) {
    _sprite = newSprite;
    SetQuadUv(_sprite.uv);
  }
  // The base call stands first, so a swap does not skip it.
  return SetProperty(alpha, scale, uvScale) || swapped;
}

std::vector<Vertex> SpriteImageReplicator::InitVertices() {
  _sprite = TemplateGraphic<VerticesAccessibleImage>().sprite();
  return RawImageReplicator::InitVertices();
}

}  // namespace tessaly::shell
