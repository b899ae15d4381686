#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace tessaly::inline engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
/// A date and time as the player's wall clock shows it.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Game time and calendar of the current run, all read from its clock.
struct Time {
  /// Seconds of game time since the run began, as of the start of this frame.
  static double now();
  /// Seconds that this frame advances the game by.
  static float delta();
  static std::int64_t frame();

  /// The calendar may be read from any thread.
  static UtcTime utcNow();
  static DateTime localNow();
  static std::chrono::seconds utcOffset();
};

/// Measures time on the run's clock, also within a frame. Runs from construction. Any thread.
class Stopwatch {
 public:
  Stopwatch();

  void Restart() { *this = Stopwatch(); }
  /// Freezes the reading.
  void Stop();

  float elapsedSeconds() const { return std::chrono::duration<float>(elapsed()).count(); }
  int elapsedMilliseconds() const {
    return static_cast<int>(elapsed() / std::chrono::milliseconds(1));
  }

 private:
  std::chrono::nanoseconds elapsed() const;

  std::chrono::nanoseconds _start;
  std::optional<std::chrono::nanoseconds> _stoppedAfter;
};

}  // namespace tessaly::inline engine
