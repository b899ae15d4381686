/*
 * Rebuilds the copy from the template when the sprite or the fill amount differs, then hands
 * alpha, scale and uv scale to the cheaper base setter.
 */
#include "shell/mesh/filled_sprite_image_replicator.h"

namespace tessaly::shell {

bool FilledSpriteImageReplicator::SetProperty(const Sprite& sprite, float fillAmount, float alpha,
                                              float scale, Vec2 uvScale) {
  const bool refilled = sprite != BuiltSprite() || fillAmount != _fillAmount;
  if (refilled) {
    auto& image = TemplateGraphic<VerticesAccessibleImage>();
    image.SetSprite(sprite);
    image.SetFillAmount(fillAmount);
    image.RefreshVertexData();
    ReplicateResultFromImage();
    _fillAmount = fillAmount;
  }
  return SetProperty(alpha, scale, uvScale) || refilled;
}

const Sprite& FilledSpriteImageReplicator::BuiltSprite() {
  // The first read builds the copy, which sets the sprite.
  vertexDatas();
  return sprite();
}

}  // namespace tessaly::shell
