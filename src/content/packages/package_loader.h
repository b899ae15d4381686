#pragma once

#include <memory>

#include "content/packages/meta_file_parser.h"
#include "content/pictures/picture_data.h"
#include "engine/async/task.h"
#include "engine/core/bitmap.h"
#include "frame/exceptions.h"

namespace tessaly::content {

class HttpRequest;

/// Downloads a picture's package, unpacks it into the picture's folder and reads its meta file. It
/// times each step on the picture and reports them on the bus.
class PackageLoader : public Owner {
 public:
  /// Fails with `NetworkException`, `ZipFileException` or `PictureMetaException`.
  Task<PictureMeta> Load(PicturePtr picture);

  /// The latest download, while it waits or runs. Else null.
  std::shared_ptr<const HttpRequest> runningDownload() const;

  /// Whether the images that colouring it takes are in its folder.
  static bool IsUnpacked(const PictureData& picture);
  /// Removes what was unpacked of a picture that can be downloaded again, so that the next load
  /// fetches its package anew: its meta file and images, whatever they are, also folders. The new
  /// package then takes the place of all that its folder holds but the thumbnail and the
  /// wallpaper, which stay with its record. Follows no link out of the folder; never fails.
  static void DiscardUnpacked(const PictureData& picture);

 private:
  Task<Bytes> Download(PicturePtr picture);

  std::weak_ptr<const HttpRequest> _download;
};

}  // namespace tessaly::content
