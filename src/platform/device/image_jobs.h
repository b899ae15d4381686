#pragma once

#include <memory>

#include "engine/core/bitmap.h"
#include "engine/core/math.h"
#include "platform/device/java_operation_callback.h"
#include "platform/files/files.h"

// The plug-in's image work. Each step is started on the main thread, runs on the pool, and reports
// to its callback on a later frame; one that fails logs why. Moving pixels to and from textures is
// left to the caller.

namespace tessaly::platform {

struct WebPLoader {
  /// Decodes a file and stretches it to the size. Leave `target` alone until the report.
  static void LoadWebPImage(int width, int height, Path file, std::shared_ptr<Bitmap> target,
                            JavaOperationCallback callback);
};

/// Decodes a file into `pixels` at once, on the calling thread. Throws `FileError`, or
/// `FormatError` if it is damaged or not of the size of `pixels`.
void FillWebPBytes(Bitmap& pixels, const Path& file);

/// Renders a PDF's page in square tiles, one step at a time. It may die while a step runs.
class PDFRenderHelper {
 public:
  void InitRenderTask(Path file, int width, int height, int tileSize,
                      JavaOperationCallback callback);

  bool TaskFinished() const;
  /// The bottom left corner of the next tile, counted from the page's bottom left. Tiles at the top
  /// and on the right may stick out, and are clear there.
  int OffsetX() const;
  int OffsetY() const;

  void RenderNextTile(JavaOperationCallback callback);
  /// What the last step rendered, once it has reported.
  const Bitmap& tile() const;

  /// Frees the document and the tile.
  void Clear() { _task.reset(); }

 private:
  struct RenderTask;

  std::shared_ptr<RenderTask> _task;
};

/// Writes pixels as a PNG file, atomically, into a folder that is made if need be. In the data
/// folder, no link below the folders directly in it is written through: a picture's folder that is
/// a link elsewhere fails the save (`DataFolder::LinkedFolderOf`).
class ThumbnailSaveHelper {
 public:
  /// Saves are stretched to this size. Until it is set, they keep their own.
  void SetTextureSaveSize(int width, int height) { _saveSize = {width, height}; }
  void SaveTexture(Bitmap pixels, Path file, JavaOperationCallback callback) const;

 private:
  Int2 _saveSize{0};
};

}  // namespace tessaly::platform
