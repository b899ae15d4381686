#pragma once

#include "gameplay/rendering/picture_outline_renderer.h"
#include "gameplay/rendering/picture_region_renderer.h"

namespace tessaly::gameplay {

struct PictureFrameLayout {
  /// Also the button that offers to remove it.
  Node& watermark;
  /// Its size never changes: the frame is scaled to fit.
  Node& rendererRect;
  PictureRegionRenderer& areaRenderer;
  PictureOutlineRenderer& outlineRenderer;
  RawImage& thumbnailImage;
};

/// A picture on a white mount, as large as `slot` allows. `aspectRatio` is height over width.
PictureFrameLayout BuildPictureFrame(Node& slot, float aspectRatio);

}  // namespace tessaly::gameplay
