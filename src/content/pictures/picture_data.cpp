/*
 * Works out what a picture's record holds beyond its plain fields: a checked date, the size
 * specification and the source of its thumbnail. `ValidateThumbnail` picks between the saved image
 * and the server's, and sets the URL together with the UV range that fits it.
 */
#include "content/pictures/picture_data.h"

#include <filesystem>

#include "content/pictures/picture_resource_path_helper.h"
#include "content/storage/decode_error.h"

namespace tessaly::content {
namespace {

/// The lower (side -1) or upper (side 1) edge of the square band about `clipPos`.
float BandEdge(float clipPos, float side) {
  // On a canvas 100 wide and 200 high, a position of 0.5 gives the edges 0.25 and 0.75; at 0.25
  // the band's middle lies at 0.75.
  constexpr Vec2 kCanvas = RenderSpecification::kWallpaperCanvas;
  return ((1 - clipPos) * kCanvas.y + side * kCanvas.x / 2) / kCanvas.y;
}

bool HasSavedThumbnail(const PictureData& picture) {
  std::error_code ignored;
  return !picture.untouched() &&
         std::filesystem::exists(PictureResourcePathHelper::Thumbnail(picture.id), ignored);
}

}  // namespace

UtcTime PictureData::DateFromUnixSeconds(std::int64_t seconds) {
  const std::chrono::sys_seconds date{std::chrono::seconds(seconds)};
  // Both limits are themselves valid.
  if (date < std::chrono::floor<std::chrono::seconds>(kZeroDate) ||
      date > std::chrono::floor<std::chrono::seconds>(kLastDate)) {
    throw DecodeError("A picture's date is out of range");
  }
  return date;
}

// The id stays. A thumbnail URL chosen earlier also stays until `ValidateThumbnail` is called with
// `forceRefresh`.
void PictureData::Copy(const PictureData& source) {
  sizeType = source.sizeType;
  imageType = source.imageType;
  superscriptType = source.superscriptType;
  unlockType = source.unlockType;
  thumbnailImageAddress = source.thumbnailImageAddress;
  zipAddress = source.zipAddress;
  onlineDate = source.onlineDate;
  categories = source.categories;
  thumbnailClipPos = source.thumbnailClipPos;
  isIP = source.isIP;
  zipAddress_v2 = source.zipAddress_v2;
  localZipVersion = source.localZipVersion;
}

const RenderSpecification* PictureData::imageRenderSpecific() const {
  // Built on first use. The pointer returned leads into this object, and if no specification came
  // out, the next call tries again.
  if (!_imageRenderSpecific && sizeType) {
    _imageRenderSpecific = RenderSpecification::BuildByStringType(*sizeType);
  }
  return _imageRenderSpecific ? &*_imageRenderSpecific : nullptr;
}

Vec2 PictureData::minUV() const { return {0, isWallpaper() ? BandEdge(thumbnailClipPos, -1) : 0}; }

Vec2 PictureData::maxUV() const { return {1, isWallpaper() ? BandEdge(thumbnailClipPos, 1) : 1}; }

void PictureData::ValidateThumbnail(bool forceRefresh) {
  // A thumbnail saved later is not noticed without `forceRefresh`.
  if (_thumbnailUrl && !forceRefresh) return;

  if (HasSavedThumbnail(*this)) {
    _thumbnailUrl = LocalUrl(PictureResourcePathHelper::Thumbnail(id));
    _minUV = minUV();
    _maxUV = maxUV();
  } else {
    // The server's thumbnail is square already.
    _thumbnailUrl = RemoteUrl(thumbnailImageAddress.value_or(""));
    _minUV = {0, 0};
    _maxUV = {1, 1};
  }
}

}  // namespace tessaly::content
