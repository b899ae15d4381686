#pragma once

#include <memory>

#include "engine/core/runtime.h"
#include "engine/render/scene_renderer.h"
#include "engine/window/window.h"

namespace tessaly::inline engine {

/// Runs the frames of one run, and ends the run in an order that loses nothing: the last saves,
/// then all work, then the scene, then what is kept `PerRun`, and the window last.
class Engine {
 public:
  /// The clock must outlive the engine. Until a window is opened, frames draw nothing.
  explicit Engine(const Clock& clock);
  ~Engine();

  /// Fits the stage to the window. Throws `WindowError`.
  void OpenWindow(const WindowOptions& options, const Insets& unsafeEdges = {});

  /// Hands what the player did in the window to `Input` and `Application`.
  void PollWindow();
  void RunFrame();
  /// Runs frames in real time until the application quits, and returns its exit status.
  int RunUntilQuit();

 private:
  std::unique_ptr<Window> _window;
  Runtime _runtime;
};

}  // namespace tessaly::inline engine
