#pragma once

#include "engine/core/runtime.h"
#include "engine/core/signal.h"

namespace tessaly::inline engine {

/// The running program as the game sees it: it can be sent to the background, and it can quit.
class Application {
 public:
  static Application& Get() { return PerRun<Application>(); }

  /// True on the way to the background, false on the way back. No frames run in between.
  Signal<bool> pauseChanged;
  /// The last chance to save. Pool work that is started here still finishes.
  Signal<> quitting;

  bool paused() const { return _paused; }
  void SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    RunGuarded([&] { pauseChanged.Emit(paused); });
  }

  /// Ends the run after this frame.
  void Quit(int exitStatus = 0) {
    _quitRequested = true;
    _exitStatus = exitStatus;
  }
  bool quitRequested() const { return _quitRequested; }
  int exitStatus() const { return _exitStatus; }

 private:
  bool _paused = false;
  bool _quitRequested = false;
  int _exitStatus = 0;
};

}  // namespace tessaly::inline engine
