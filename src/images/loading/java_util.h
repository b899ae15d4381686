#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/render/texture.h"

namespace tessaly::images {

/// The half of the device bridge that moves images between files and textures. Decoding and
/// encoding happen on the thread pool; the main thread only uploads and reads back. Game code goes
/// through `ResourceService` and `SaveRenderTexture`. Failures are std::runtime_error.
struct JavaUtil {
  /// Stretched to the size. Half precision has 16 bits to a pixel, and no alpha.
  static Task<TexturePtr> LoadWebP(std::string path, int width, int height, bool halfPrecision,
                                   int mipCount);

  /// The first page, stretched to the size. It comes tile by tile, so that no frame has to upload
  /// all of it.
  static Task<TexturePtr> LoadPDF(std::string path, int width, int height, int mipCount);
  static constexpr int PdfTileSize(int width) { return width < 1024 ? 512 : 1024; }

  /// An image of another size than the buffer's is an error. Leave the buffer alone meanwhile.
  static Task<> FillWebPData(std::shared_ptr<Bitmap> buffer, std::string path);

  /// Saves are stretched to this size.
  static void SetRenderTextureSaveSize(int width, int height);
  /// Writes what was read back from a texture as a PNG file.
  static Task<> SaveRenderTexture(Bitmap pixels, std::string path);

  /// Gives the memory that decoding has used back to the system. For when a picture is closed.
  static void Clear();
};

}  // namespace tessaly::images
