#pragma once

#include "engine/ui/image.h"

namespace tessaly::shell {

/// A photo standing on rippling water: the upper half of the node shows the photo, the lower half
/// a picture of the water or, without one, the photo's reflection.
class PhotoWaterWaves final : public Component {
 public:
  explicit PhotoWaterWaves(Node& node, Sprite photoSprite = {}, Sprite waterSprite = {});

  void ChangePhotoTexture(Sprite photoSprite, Sprite waterSprite);
  /// Shows the sprites that it has.
  void ChangePhotoTexture();

 private:
  void OnStart() override { ChangePhotoTexture(); }

  Sprite _photoSprite;
  Sprite _waterSprite;
  /// Fills the gaps that the ripples open at the edges.
  Image& _imageBackground;
  Image& _imageWaves;
  Image& _imageNormal;
};

}  // namespace tessaly::shell
