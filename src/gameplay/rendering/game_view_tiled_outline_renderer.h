#pragma once

#include "content/pictures/render_specification.h"
#include "content/pictures/url.h"
#include "engine/async/task.h"
#include "engine/ui/raw_image.h"

namespace tessaly::gameplay {

/// The lines over the picture in play, stretched across its node. It loads the outline itself and
/// keeps only its ink, in one channel, which a shader sharpens when the picture is zoomed in.
class GameViewTiledOutlineRenderer final : public RawImage {
 public:
  explicit GameViewTiledOutlineRenderer(Node& node);

  /// Fails with the loader's error. It needs none of the other textures, so start it beside the
  /// texture manager's `Init` and await both with `WhenAll`: the files are then decoded together.
  Task<> Init(content::Url outlineTextureUrl, const content::RenderSpecification& specific,
              bool isV2Zip);
  /// Lets go of the picture, and ends a load that is under way.
  void Dispose();

  void UpdateSmoothState(float zoomScale);

  /// A smaller copy of the ink; null while there is no picture.
  const TexturePtr& outlineTextureForSave() const { return _outlineTextureForSave; }

 private:
  Task<> Load(Owner& picture, content::Url url, float aspectRatio, bool isV2Zip);
  void UpdateMaterial();

  bool _useSmooth = false;
  TexturePtr _outlineTextureForSave;
  Owner _picture;
};

}  // namespace tessaly::gameplay
