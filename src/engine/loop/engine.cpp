#include "engine/loop/engine.h"

#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/async/scheduler.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"

namespace tessaly::inline engine {
namespace {

/// Holds the frame rate down where the display's refresh does not.
constexpr std::chrono::microseconds kShortestFrame(1'000'000 / 120);
constexpr std::chrono::milliseconds kPausedPollInterval(50);

/// Left to itself, the allocator soon takes picture-sized blocks from the heap of whichever thread
/// asks, and each of those heaps then keeps the most that it has ever held.
void KeepLargeBlocksOffTheHeaps() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 2 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

struct EventRouter {
  void operator()(const WindowPointer& pointer) const {
    const int id = static_cast<int>(pointer.id);
    switch (pointer.phase) {
      case WindowPointer::Phase::Down:
        return Input::Get().Press(id, pointer.position);
      case WindowPointer::Phase::Move:
        return Input::Get().Move(id, pointer.position);
      case WindowPointer::Phase::Up:
        return Input::Get().Release(id, pointer.position);
    }
  }
  void operator()(const WindowWheel& wheel) const {
    Input::Get().Wheel(wheel.position, wheel.steps);
  }
  void operator()(WindowBackKey) const { Input::Get().PressBack(); }
  void operator()(WindowPause pause) const { Application::Get().SetPaused(pause.paused); }
  void operator()(WindowQuit) const { Application::Get().Quit(); }
};

}  // namespace

Engine::Engine(const Clock& clock) : _runtime(clock) {
  KeepLargeBlocksOffTheHeaps();
  // Made first, so that they outlast everything that the game keeps for the run.
  Application::Get();
  Stage::Get();
  Input::Get();
}

Engine::~Engine() {
  RunGuarded([] { Application::Get().quitting.Emit(); });
  _runtime.Wind();
  Stage::Get().Clear();
}

void Engine::OpenWindow(const WindowOptions& options, const Insets& unsafeEdges) {
  _window = std::make_unique<Window>(options);
  Stage::Get().SetScreen(_window->size(), unsafeEdges);
}

void Engine::PollWindow() {
  for (const WindowEvent& event : _window->PollEvents()) std::visit(EventRouter(), event);
}

void Engine::RunFrame() {
  Stage& stage = Stage::Get();
  Scheduler& scheduler = _runtime.scheduler();

  _runtime.BeginFrame();
  Input::Get().Dispatch();
  scheduler.RunPosted();
  stage.RunStarts();
  stage.RunUpdates();
  scheduler.RunWaits();
  StepTweens(Time::delta());
  stage.RunLateUpdates();
  stage.RunLayout();
  if (_window) {
    RunGuarded([&] { PerRun<SceneRenderer>().Render(stage); });
    _window->Present();
  }
  scheduler.RunEndOfFrame();
  stage.EndFrame();
}

int Engine::RunUntilQuit() {
  const Application& application = Application::Get();
  while (!application.quitRequested()) {
    const auto began = std::chrono::steady_clock::now();
    PollWindow();
    if (application.paused()) {
      _runtime.scheduler().RunPosted();  // Saves that follow one another go on in the background.
      std::this_thread::sleep_for(kPausedPollInterval);
    } else {
      RunFrame();
      std::this_thread::sleep_until(began + kShortestFrame);
    }
  }
  return application.exitStatus();
}

}  // namespace tessaly::inline engine
