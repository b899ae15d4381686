/*
 * Reads a texture back at once, then writes the pixels when the save before it is over. Each call
 * leaves a link in a shared queue and waits for the link it replaced, so saves A, B and C form a
 * chain.
 */
#include "images/loading/save_render_texture.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "images/loading/java_util.h"

namespace tessaly::images {
namespace {

struct SaveQueue {
  /// Completes, and never fails, when the newest save is over.
  std::optional<Task<>> saveTask;
};

Task<> WriteAfter(std::optional<Task<>> previous, Bitmap pixels, std::string path) {
  if (previous) {
    Log::Info("Wait For last Task !!!!");
    co_await *previous;
  }
  // The size lives in a shared helper, so it is set only after the previous save has finished with
  // it.
  JavaUtil::SetRenderTextureSaveSize(pixels.width, pixels.height);
  Log::Info("Wait For Image Save !!!!");
  co_await JavaUtil::SaveRenderTexture(std::move(pixels), std::move(path));
  Log::Info("Save Completed !!!!");
}

}  // namespace

Task<> SaveRenderTexture(TexturePtr texture, std::string path) {
  if (!texture) throw std::invalid_argument("There is no texture to save to " + path);
  Bitmap pixels = std::exchange(texture, nullptr)->ReadBack();

  const TaskSource<> link;
  auto previous = std::exchange(PerRun<SaveQueue>().saveTask, link.task());
  try {
    co_await WriteAfter(std::move(previous), std::move(pixels), std::move(path));
  } catch (const std::exception&) {
    // A failed save completes its link too, or the next one would wait forever.
    link.Complete();
    throw;
  }
  link.Complete();
}

}  // namespace tessaly::images
