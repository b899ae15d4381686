/*
 * Stacks a still and a rippling image of the same sprite under the photo. The constructor builds
 * the images and the wave; the sprites reach them in ChangePhotoTexture, which OnStart and the
 * overload with new sprites both call.
 */
#include "shell/effects/photo_water_waves.h"

#include "shell/effects/waves_ui.h"
#include "shell/theme/builders.h"

namespace tessaly::shell {
namespace {

Image& AddHalf(Node& parent, std::string name, float bottom) {
  Node& half = ui::Group(parent, std::move(name));
  half.SetAnchors({0, bottom}, {1, bottom + 0.5f});
  return half.Add<Image>();
}

}  // namespace

PhotoWaterWaves::PhotoWaterWaves(Node& node, Sprite photoSprite, Sprite waterSprite)
    : Component(node),
      _photoSprite(std::move(photoSprite)),
      _waterSprite(std::move(waterSprite)),
      _imageBackground(AddHalf(node, "Background", 0)),
      _imageWaves(AddHalf(node, "Waves", 0)),
      _imageNormal(AddHalf(node, "Photo", 0.5f)) {
  auto& waves = _imageWaves.node().Add<WavesUI>();
  // Whole rows shift sideways by up to 4 units; 24 radians make almost four waves from top to
  // bottom.
  waves.waveDirection = WavesUI::enumWavesDirection::WavesLeftAndRight;
  waves.wavesHeight = 4;
  waves.wavesDistance = 24;
}

void PhotoWaterWaves::ChangePhotoTexture(Sprite photoSprite, Sprite waterSprite) {
  _photoSprite = std::move(photoSprite);
  _waterSprite = std::move(waterSprite);
  ChangePhotoTexture();
}

void PhotoWaterWaves::ChangePhotoTexture() {
  const bool reflect = !_waterSprite;
  const Sprite& water = reflect ? _photoSprite : _waterSprite;
  _imageNormal.SetSprite(_photoSprite);
  _imageBackground.SetSprite(water);
  _imageWaves.SetSprite(water);
  // A half turn plus a mirrored x leaves the photo upside down with left and right kept.
  _imageWaves.node().SetRotation(reflect ? 180 : 0);
  _imageWaves.node().SetScale({reflect ? -1 : 1, 1});
}

}  // namespace tessaly::shell
