/*
 * Hands image work to platform helpers, suspends until their callback reports an outcome, and
 * turns decoded pixels into textures. A WebP file passes from bitmap to texels to texture, while a
 * PDF page is assembled tile by tile in a render texture. A reported failure becomes a
 * std::runtime_error. Saving depends on earlier state: the size is set on the same shared helper
 * that later writes the file.
 */
#include "images/loading/java_util.h"

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_texture.h"
#include "platform/device/image_jobs.h"

namespace tessaly::images {
namespace {

using platform::JavaOperationCallback;

// Both failing steps throw the same text, so the log is where they can be told apart.
[[noreturn]] void FailPdf(std::string_view step) {
  Log::Write(LogLevel::Error, step);
  throw std::runtime_error("Failed to load pdf on java side !");
}

}  // namespace

Task<TexturePtr> JavaUtil::LoadWebP(std::string path, int width, int height, bool halfPrecision,
                                    int mipCount) {
  auto image = std::make_shared<Bitmap>();
  const JavaOperationCallback callback;
  platform::WebPLoader::LoadWebPImage(width, height, std::move(path), image, callback);
  if (!co_await callback.succeeded()) {
    throw std::runtime_error("Failed to load WebP on java side !");
  }

  const TextureFormat format = halfPrecision ? TextureFormat::Rgb565 : TextureFormat::Rgba8;
  // The job takes over this coroutine's share of the bitmap and empties it, so `image` must not be
  // used after this.
  const Texels texels = co_await RunOnPool(
      [image = std::move(image), format] { return Texels(std::move(*image), format); });
  co_return Texture::Create(texels, {.mipCount = mipCount});
}

Task<TexturePtr> JavaUtil::LoadPDF(std::string path, int width, int height, int mipCount) {
  const int tileSize = PdfTileSize(width);
  platform::PDFRenderHelper helper;
  JavaOperationCallback callback;
  helper.InitRenderTask(std::move(path), width, height, tileSize, callback);
  if (!co_await callback.succeeded()) FailPdf("Failed to call java init method !");

  const auto page = RenderTexture::Create(width, height, {.mipCount = mipCount});
  const TexturePtr tile = Texture::Create(tileSize, tileSize, {.filter = FilterMode::Point});
  // Replace copies a tile's clear pixels too, instead of blending them with whatever the page
  // texture held.
  const Material copyMaterial(BlendMode::Replace);
  while (!helper.TaskFinished()) {
    // The offset is read before the render call and places the tile which that call yields. The
    // one callback serves all tiles, hence the reset before each.
    const Vec2 offset(helper.OffsetX(), helper.OffsetY());
    callback.Reset();
    helper.RenderNextTile(callback);
    if (!co_await callback.succeeded()) FailPdf("Failed to call java render method !");

    tile->Upload(helper.tile());
    page->Draw(tile, Rect::FromSize(offset, tile->size()), copyMaterial);
  }
  // The smaller levels are derived from the full-size page, so this has to follow the last tile.
  page->GenerateMips();
  co_return page;
}

Task<> JavaUtil::FillWebPData(std::shared_ptr<Bitmap> buffer, std::string path) {
  return RunOnPool([buffer = std::move(buffer), path = std::move(path)] {
    platform::FillWebPBytes(*buffer, path);
  });
}

void JavaUtil::SetRenderTextureSaveSize(int width, int height) {
  Log::Info("==============={},{}", width, height);
  PerRun<platform::ThumbnailSaveHelper>().SetTextureSaveSize(width, height);
}

Task<> JavaUtil::SaveRenderTexture(Bitmap pixels, std::string path) {
  const JavaOperationCallback callback;
  // The path is copied, not moved, because the error message below still needs it.
  PerRun<platform::ThumbnailSaveHelper>().SaveTexture(std::move(pixels), path, callback);
  if (!co_await callback.succeeded()) throw std::runtime_error("Failed to save the image " + path);
}

// The allocator keeps what each pool thread has freed for that thread, and these buffers are large.
void JavaUtil::Clear() {
#ifdef __GLIBC__
  RunOnPool([] { malloc_trim(0); }).Detach();
#endif
}

}  // namespace tessaly::images
