#pragma once

#include <memory>

#include "app/program/options.h"
#include "engine/loop/engine.h"
#include "platform/platform.h"

namespace tessaly::sample {
class SampleServer;
}

namespace tessaly::app {

/// One run of the whole game: the engine with its window, the platform on the data folder, and the
/// local content server if no other is configured. Destroying it is quitting.
class Game {
 public:
  /// How a run that nobody watches differs from the real thing.
  struct Surroundings {
    bool headless = false;
    platform::Substitutes substitutes;
  };

  /// The clock must outlive the game. Throws, in one line, whatever keeps it from running.
  Game(const Options& options, const Clock& clock, const Surroundings& surroundings);
  ~Game();

  /// Builds the first scene. The rest of start-up happens in the frames that follow.
  void Start();

  Engine& engine() { return _engine; }
  /// Null when another server is configured.
  sample::SampleServer* localServer() const { return _localServer.get(); }

 private:
  std::unique_ptr<sample::SampleServer> _localServer;
  Engine _engine;
};

/// The program `tessaly`: the game in a window of its own on the real clock, until it quits. What
/// keeps it from starting goes to standard error and to `window` (`RunProgram`).
int RunGame(int argc, const char* const* argv, const FailureWindow& window);

}  // namespace tessaly::app
