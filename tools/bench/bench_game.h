#pragma once

#include <filesystem>
#include <optional>

#include <benchmark/benchmark.h>

#include "tools/playtest/driven_game.h"

namespace tessaly::bench {

/// The whole game at 750 x 1334, on a data folder of its own that is removed with it.
class BenchGame {
 public:
  /// No frame has run when this returns.
  BenchGame();
  ~BenchGame();

  playtest::DrivenGame& game() { return *_game; }
  Driver& driver() { return _game->driver(); }

  /// Runs until the opening screen has left the library to the player.
  void RunToLibrary();
  /// Throws if requests or pool jobs never end.
  void RunUntilIdle();

  /// Makes counters of what the frames since `Driver::TakeFrameCosts` cost the main thread.
  void ReportFrames(benchmark::State& state);

 private:
  std::filesystem::path _folder;
  ManualClock _clock{SystemClock().UtcNow()};
  std::optional<playtest::DrivenGame> _game;
};

}  // namespace tessaly::bench
