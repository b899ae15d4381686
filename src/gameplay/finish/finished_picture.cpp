/*
 * Turns a play record into what a replay needs: the model is built first, then the textures are
 * awaited, and only then is the renderer initialised, since it takes the stencil and filled
 * textures from the manager.
 */
#include "gameplay/finish/finished_picture.h"

#include "content/pictures/picture_resource_path_helper.h"

namespace tessaly::gameplay {

Task<> FinishedPicture::Load(PlayRecordPtr record, PictureRegionRenderer& renderer,
                             Vec2 rendererSize) {
  using Textures = GameViewTextureManager;
  const PicturePtr picture = record->data();
  const content::RenderSpecification specific = *picture->imageRenderSpecific();
  model = PlayModel(record->regionConfigs, record->groupConfigs);

  auto sources = Textures::Sources::ForRegionsOf(*picture);
  // Added before Init takes the sources, because the replay later asks this manager for the
  // outline texture.
  sources.outlineFileAddress = content::PictureResourcePathHelper::Outline(picture->id);
  co_await textures.Init(specific, std::move(sources));

  // The boxes are measured from the stencil, unless that would take a region for the background.
  const bool recordedBoxes = picture->localZipisV2() && model.regions.contains(0);
  co_await renderer.Init(model.regions, specific, rendererSize,
                         {.stencil = textures.GetTexture(Textures::kStencil),
                          .filled = textures.GetTexture(Textures::kFilled)},
                         textures.GetData(Textures::kStencil), recordedBoxes);
}

}  // namespace tessaly::gameplay
