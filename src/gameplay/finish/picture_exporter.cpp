/*
 * Writes a picture to one temporary image file and hands that file to the platform's gallery or
 * share call. Save and Share both start with SaveResult, which restores the stored image if it is
 * missing, redraws it with a watermark where one is due, and answers false after it has reported
 * the failure itself.
 */
#include "gameplay/finish/picture_exporter.h"

#include "content/pictures/picture_data.h"
#include "content/pictures/picture_resource_path_helper.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/services/file_service.h"
#include "gameplay/finish/watermark.h"
#include "images/loading/resource_service.h"
#include "images/loading/save_render_texture.h"
#include "platform/desktop/desktop_services.h"
#include "shell/popups/touch_block.h"

namespace tessaly::gameplay {
namespace {

using Toast = ShowToastMessage::MessageType;

/// Lets the touch mask leave the screen before a phone puts its own dialog over it.
constexpr float kGalleryDelaySeconds = 0.016f;

}  // namespace

std::string PictureExporter::tempResultPath() {
  return Framework::Service<FileService>().cacheRoot() + "/temp_result.png";
}

Task<bool> PictureExporter::SaveResult(PlayRecordPtr record) {
  // Held to the end of the coroutine, so touches are blocked through the restore, the drawing and
  // the write, and freed on failure too.
  const shell::TouchBlock block(Framework::Service<shell::PopupManager>(),
                                shell::TouchBlock::Animated);
  try {
    const PicturePtr picture = record->data();
    if (!PictureRestorer::HasStoredImage(*picture)) co_await _restorer.Restore(picture);
    const TexturePtr stored = co_await Framework::Service<images::ResourceService>().RawLoad(
        content::LocalUrl(content::PictureResourcePathHelper::Wallpaper(picture->id)),
        images::ResourceService::PNG{});

    const content::RenderSpecification* specific = picture->imageRenderSpecific();
    // Without a render specification the image keeps the stored size; with one it is scaled to the
    // stencil's size.
    const Int2 size(specific ? specific->stencilTextureSize : stored->size());
    const RenderTexturePtr image = RenderTexture::Create(size.x, size.y);
    // Replace copies the picture with its alpha instead of blending it with what the new texture
    // holds. The stamp comes after, or this would cover it.
    image->Draw(stored, image->bounds(), Material(BlendMode::Replace));
    if (NeedsWatermark(*record)) StampWatermark(*image, _watermarkStamp);
    co_await images::SaveRenderTexture(image, tempResultPath());
    co_return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    Fire(ShowToastMessage{.type = Toast::ImageSaveFailed});
    co_return false;
  }
}

Task<> PictureExporter::Save(PlayRecordPtr record, ViewType location) {
  using platform::GalleryPermission;
  if (!co_await SaveResult(record)) co_return;
  co_await Delay(kGalleryDelaySeconds);

  const std::string id = record->data()->id;
  const GalleryPermission answer =
      co_await platform::SaveImageToGallery(tempResultPath(), kAlbum, id);
  // This answer ends the save with no message and no event. Of the others, all but Granted count
  // as a denial.
  if (answer == GalleryPermission::ShouldAsk) co_return;
  const bool saved = answer == GalleryPermission::Granted;
  Fire(ShowToastMessage{.type = saved ? Toast::PictureSaved : Toast::PermissionDenied});
  Fire(PictureSaved{.id = id, .location = location, .succeeded = saved});
}

Task<> PictureExporter::Share(PlayRecordPtr record, ViewType location) {
  if (!co_await SaveResult(record)) co_return;

  const platform::ShareResult result =
      co_await platform::Share({.file = tempResultPath(),
                                .title = "My New Artwork",
                                .text = "See my new artwork at Tessaly !!"});
  // A share that was not completed ends without a word, unlike a failed image, which SaveResult
  // has already reported.
  if (result != platform::ShareResult::Shared) co_return;
  Fire(PictureShared{.id = record->data()->id, .location = location});
  Fire(ShowToastMessage{.type = Toast::PictureShared});
}

}  // namespace tessaly::gameplay
