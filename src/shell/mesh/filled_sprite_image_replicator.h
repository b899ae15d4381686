#pragma once

#include "shell/mesh/sprite_image_replicator.h"

namespace tessaly::shell {

/// A copy of a filled image. A new amount changes the geometry, so it copies the template anew,
/// which also brings back the template's colour and alpha.
class FilledSpriteImageReplicator : public SpriteImageReplicator {
 public:
  using SpriteImageReplicator::SetProperty;
  using SpriteImageReplicator::SpriteImageReplicator;

  /// Clamped to 0..1.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) {
    Refresh(SetProperty(BuiltSprite(), Clamp01(amount), alpha(), scale(), uvScale()));
  }

  bool SetProperty(const Sprite& sprite, float fillAmount, float alpha, float scale, Vec2 uvScale);

 private:
  const Sprite& BuiltSprite();

  float _fillAmount = 1;
};

}  // namespace tessaly::shell
