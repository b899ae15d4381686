#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/async/task.h"
#include "engine/loop/driver.h"
#include "engine/scene/stage.h"
#include "tests/engine/support/log_capture.h"

namespace tessaly::test {

/// Thursday 7 March 2024, noon. The tests' time zone is UTC.
inline constexpr UtcTime kTestDay =
    std::chrono::sys_days(std::chrono::year(2024) / 3 / 7) + std::chrono::hours(12);

/// A running engine on a manual clock, with a 750 x 1334 screen and no window until one is asked
/// for. An unhandled error that the test has not taken fails it.
///
/// The run ends in `TearDown`, so before the members of any fixture derived from this one: a temp
/// folder or a server kept there outlives it, and textures or owners kept there must be let go of
/// first.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr Int2 kScreenSize{750, 1334};

  EngineTest() { StartEngine(); }
  void TearDown() override { StopEngine(); }

  /// Together, these are a restart of the game.
  void StartEngine();
  void StopEngine();

  /// Needed for textures, text and screenshots. Frames fill no pixels; screenshots do.
  void OpenWindow(Int2 size = kScreenSize, const Insets& unsafeEdges = {});

  static Node& root() { return Stage::Get().root(); }
  /// Taps, drags and the like.
  Driver& driver() { return *_driver; }

  void RunFrames(int count = 1) { driver().RunFrames(count); }
  void RunSeconds(float gameSeconds) { driver().RunSeconds(gameSeconds); }
  /// These throw, and so end the test, when they wait in vain.
  void RunUntil(const std::function<bool()>& condition);
  void RunUntilIdle();
  /// As `RunUntil`, but no frame runs while the game only waits for work in the background (a
  /// request on its way, a pool job) to come back. Game time goes on by the frames that take in
  /// what comes back, and one after each, not by however long the machine takes: what counts game
  /// time, such as how long a picture has been in view, comes out the same on a busy machine as on
  /// an idle one. Work that waits for game time, or for a frame that nothing brings, waits for as
  /// long as other work is out, so an answer held back stops it until the patience runs out.
  void RunUntilDelivered(const std::function<bool()>& condition);

  template <class T>
  T Await(const Task<T>& task) {
    RunUntil([&task] { return task.done(); });
    return task.result();
  }

  /// The number of unhandled errors since the last call.
  int TakeUnhandledErrors();

  LogCapture log;
  ManualClock clock{kTestDay};

 private:
  std::optional<Engine> _engine;
  std::optional<Driver> _driver;
  int _errorsTaken = 0;
};

/// The colour of a screenshot at a world position.
Color PixelAt(const Bitmap& screenshot, Vec2 point);
/// Whether red, green and blue each differ by at most `tolerance`.
::testing::AssertionResult LooksLike(Color actual, Color expected, float tolerance = 0.02f);

}  // namespace tessaly::test
