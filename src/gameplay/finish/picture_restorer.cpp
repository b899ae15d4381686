/*
 * Fetches a finished picture's play record and, if its image is not on disk, draws that image
 * again and stores it at the wallpaper path. `Restore` either starts this work or hands out the
 * task already running, because the two renderers are shared and can serve one picture at a time.
 * `Stop` ends the attempt and empties them for the next.
 */
#include "gameplay/finish/picture_restorer.h"

#include <filesystem>

#include "content/pictures/picture_resource_path_helper.h"
#include "content/player/player_model.h"
#include "engine/core/log.h"
#include "frame/framework.h"
#include "gameplay/finish/finished_picture.h"
#include "gameplay/rendering/gameplay_saver.h"
#include "images/loading/resource_service.h"
#include "images/loading/save_render_texture.h"

namespace tessaly::gameplay {

using Paths = content::PictureResourcePathHelper;

PictureRestorer::PictureRestorer(Node& node)
    : Component(node),
      _regions(node.Add<PictureRegionRenderer>()),
      _saver(node.Add<GameplaySaver>()) {}

bool PictureRestorer::HasStoredImage(const content::PictureData& picture) {
  std::error_code unreadable;
  // With an error code `exists` does not throw. A path that cannot be examined counts as no image,
  // which leads to a redraw.
  return std::filesystem::exists(Paths::Wallpaper(picture.id), unreadable);
}

Task<> PictureRestorer::Restore(PicturePtr picture) {
  if (_restored.done()) _restored = FetchAndRedraw(_attempt, std::move(picture));
  return _restored;
}

void PictureRestorer::Stop() {
  // The work ends before the renderers are cleared, so that a redraw does not carry on with
  // emptied ones.
  _attempt.EndWork();
  _restored = {};
  ClearRenderers();
}

Task<> PictureRestorer::FetchAndRedraw(Owner& attempt, PicturePtr picture) {
  // This stays outside the `try` so that a failed fetch reaches the caller.
  const PlayRecordPtr record =
      co_await Framework::Model<content::PlayerModel>().BuildPlayRecord(picture);
  if (HasStoredImage(*picture) || !picture->imageRenderSpecific()) co_return;
  try {
    const RenderTexturePtr image = co_await Redraw(attempt, record);
    co_await images::SaveRenderTexture(image, Paths::Wallpaper(picture->id));
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  ClearRenderers();
}

Task<RenderTexturePtr> PictureRestorer::Redraw(Owner& /*attempt*/, PlayRecordPtr record) {
  using Textures = GameViewTextureManager;
  // Dereferenced unchecked, because `FetchAndRedraw` turns back pictures without a specification.
  const content::RenderSpecification specific = *record->data()->imageRenderSpecific();
  const Int2 size(specific.wallpaperSaveSize);
  FinishedPicture picture;
  co_await picture.Load(record, _regions, size);
  // The fills are completed before the saver draws from the mesh, so none appears half spread.
  _regions.ForceComplete();

  const TexturePtr ink = Framework::Service<images::ResourceService>().ResizeTexture(
      picture.textures.GetTexture(Textures::kOutline), size.x, size.y);
  _saver.Init(specific, size, picture.textures.GetTexture(Textures::kStencil),
              picture.textures.GetTexture(Textures::kFilled), ink, _regions.mesh());
  RenderTexturePtr image = RenderTexture::Create(size.x, size.y);
  _saver.SaveToTexture(*image, /*useColorOutline=*/true);
  co_return image;
}

void PictureRestorer::ClearRenderers() {
  _regions.Clear();
  _saver.Clear();
}

}  // namespace tessaly::gameplay
