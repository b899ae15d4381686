/*
 * Runs image work in steps on the pool, where `RunStep` turns an exception into a warning and
 * `OnFail`. Results arrive in objects that the caller and the step share, so the caller must leave
 * them alone until the callback reports. For a PDF, `InitRenderTask` has to complete first; then
 * tiles are rendered one at a time, each after the last has reported, until `TaskFinished`.
 */
#include "platform/device/image_jobs.h"

#include <functional>
#include <optional>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "platform/codecs/image_codecs.h"
#include "platform/codecs/pdf_page.h"
#include "platform/platform.h"

namespace tessaly::platform {
namespace {

void RunStep(JavaOperationCallback callback, std::function<void()> step) {
  RunOnPool([callback = std::move(callback), step = std::move(step)] {
    try {
      step();
      callback.OnComplete();
    } catch (const std::exception& error) {
      Log::Warning("An image job failed. {}", error.what());
      callback.OnFail();
    }
  }).Detach();
}

}  // namespace

void WebPLoader::LoadWebPImage(int width, int height, Path file, std::shared_ptr<Bitmap> target,
                               JavaOperationCallback callback) {
  // The step shares ownership of the target, which therefore outlives it. The target is assigned
  // only after decoding and scaling succeed, so a failure leaves the old picture.
  RunStep(std::move(callback), [width, height, file = std::move(file), target = std::move(target)] {
    *target = Scale(DecodeImage(ReadExistingFile(file)), width, height);
  });
}

// Works at once on the caller's thread and throws to the caller. It never scales: on a mismatch
// `pixels` stays as it was.
void FillWebPBytes(Bitmap& pixels, const Path& file) {
  Bitmap image = DecodeImage(ReadExistingFile(file));
  if (image.width != pixels.width || image.height != pixels.height) {
    throw FormatError(fmt::format("{} is {} x {} pixels, not {} x {}", file.string(), image.width,
                                  image.height, pixels.width, pixels.height));
  }
  pixels = std::move(image);
}

// Shared by the helper and its running step, so a step keeps its task alive even if the helper
// starts another.
struct PDFRenderHelper::RenderTask {
  Int2 size;
  int tileSize = 0;
  /// Moves along each row, from the bottom row up.
  Int2 offset{0};

  // A running step's, until it reports.
  std::optional<PdfPage> page;
  Bitmap tile;
};

void PDFRenderHelper::InitRenderTask(Path file, int width, int height, int tileSize,
                                     JavaOperationCallback callback) {
  _task = std::make_shared<RenderTask>();
  _task->size = {width, height};
  _task->tileSize = tileSize;
  RunStep(std::move(callback), [task = _task, file = std::move(file)] {
    task->page.emplace(ReadExistingFile(file), task->size);
  });
}

// No task counts as finished, which also keeps `RenderNextTile` from touching a null task. The
// three getters below do need one.
bool PDFRenderHelper::TaskFinished() const { return !_task || _task->offset.y >= _task->size.y; }
int PDFRenderHelper::OffsetX() const { return _task->offset.x; }
int PDFRenderHelper::OffsetY() const { return _task->offset.y; }
const Bitmap& PDFRenderHelper::tile() const { return _task->tile; }

void PDFRenderHelper::RenderNextTile(JavaOperationCallback callback) {
  if (TaskFinished()) throw std::logic_error("There is no tile left to render");
  Int2& offset = _task->offset;
  // Offsets count from the bottom, the page from its top. With a height of 100 and tiles of 32,
  // the first row starts at 100 - 0 - 32 = 68 and the last, at offset 96, at -28, so it reaches
  // past the top edge.
  const Int2 topLeft(offset.x, _task->size.y - offset.y - _task->tileSize);
  // Moves on before the step is started, so after this call the offsets tell the next tile's
  // place, and `TaskFinished` is true once the last tile has been requested, not rendered.
  offset.x += _task->tileSize;
  if (offset.x >= _task->size.x) offset = {0, offset.y + _task->tileSize};

  RunStep(std::move(callback), [task = _task, topLeft] {
    // If the page was never loaded, `value()` throws and the step reports failure.
    task->tile = task->page.value().Render(topLeft, Int2(task->tileSize));
  });
}

void ThumbnailSaveHelper::SaveTexture(Bitmap pixels, Path file,
                                      JavaOperationCallback callback) const {
  // A save size of zero keeps the picture's own, which must be read before `pixels` is moved away.
  const Int2 size = _saveSize == Int2(0) ? Int2(pixels.width, pixels.height) : _saveSize;
  // The step is mutable so that it can move its bitmap into `Scale` instead of copying it, and so
  // it can run only once.
  RunStep(std::move(callback),
          [size, pixels = std::move(pixels), file = std::move(file)]() mutable {
            const Path top = DataFolder::LinkedFolderOf(Platform::Get().dataFolder(), file);
            WriteFileBelow(top, file, EncodePng(Scale(std::move(pixels), size.x, size.y)));
          });
}

}  // namespace tessaly::platform
