#pragma once

// The driver's side of drawing, for the engine's own source files only.

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/runtime.h"
#include "engine/render/gpu_object.h"
#include "engine/render/render_stats.h"
#include "engine/render/texture.h"

namespace tessaly::inline engine {

/// Driver objects whose owners have gone.
class GpuReleaseQueue {
 public:
  /// Any thread.
  void Add(GpuObject::Kind kind, GLuint id);
  /// Main thread.
  void DeleteAll();
  /// Whether a texture has been deleted since the last call. Main thread.
  bool TakeTextureDeleted() { return std::exchange(_textureDeleted, false); }

 private:
  bool _textureDeleted = false;
  std::mutex _mutex;
  std::vector<std::pair<GpuObject::Kind, GLuint>> _objects;
};

/// What all drawing in a run shares. Nothing here calls the driver when it is destroyed: whatever
/// is left goes with the window's context.
class Gpu {
 public:
  static Gpu& Get() { return PerRun<Gpu>(); }

  RenderStats& stats() { return _stats; }
  const std::shared_ptr<GpuReleaseQueue>& releaseQueue() const { return _releaseQueue; }

  /// While set, draws and clears are prepared and counted, but the driver is not asked for them.
  bool dryRun() const { return _dryRun; }
  void SetDryRun(bool dryRun) { _dryRun = dryRun; }

  /// Stands in for a texture that is missing.
  const Texture& white();

  /// Directs drawing and reading at a texture, or with null at the window.
  void BindTarget(const Texture* target, Int2 size);

  /// Fills the whole target.
  void Clear(Color color);

  /// The target's pixels as they are stored, but top row first.
  Bitmap ReadPixels(Int2 size);

 private:
  friend class GlSection;

  RenderStats _stats;
  int _openSections = 0;
  bool _dryRun = false;
  std::shared_ptr<GpuReleaseQueue> _releaseQueue = std::make_shared<GpuReleaseQueue>();
  TexturePtr _white;
  GLuint _framebuffer = 0;
  const Texture* _target = nullptr;  ///< Only ever compared: it may be gone.
};

/// Books the time for which it lives as spent in the driver. Sections nest.
class [[nodiscard]] GlSection {
 public:
  GlSection();
  GlSection(const GlSection&) = delete;
  GlSection& operator=(const GlSection&) = delete;
  ~GlSection();

 private:
  Gpu& _gpu = Gpu::Get();
  WorkTime _start;
};

}  // namespace tessaly::inline engine
