/*
 * Sets up, drives and takes down the engine under test on the fixture's manual clock.
 * `StartEngine` builds engine and driver as a pair, the waiting methods run frames through that
 * driver, and `StopEngine` turns unhandled errors that nobody took into a failure. A wait that
 * runs out throws with the log's complaints, so the test's output shows them.
 */
#include "tests/engine/support/engine_test.h"

#include <chrono>
#include <thread>

#include "engine/async/scheduler.h"

namespace tessaly::test {

void EngineTest::StartEngine() {
  _driver.emplace(_engine.emplace(clock), clock);
  _errorsTaken = 0;
  Stage::Get().SetScreen(kScreenSize);
}

void EngineTest::StopEngine() {
  // A test may have stopped the engine itself; `TearDown` then finds nothing left to do.
  if (!_engine) return;
  // Counted while the engine still stands, since the number comes from the current runtime. The
  // driver goes before the engine it was built on.
  EXPECT_EQ(TakeUnhandledErrors(), 0) << log.complaints();
  _driver.reset();
  _engine.reset();
}

void EngineTest::OpenWindow(Int2 size, const Insets& unsafeEdges) {
  _engine->OpenWindow({.size = size, .headless = true}, unsafeEdges);
  PerRun<SceneRenderer>().SetSkipPixels(true);
}

void EngineTest::RunUntil(const std::function<bool()>& condition) {
  if (!driver().RunUntil(condition))
    throw std::runtime_error("Waited in vain\n" + log.complaints());
}

void EngineTest::RunUntilIdle() {
  if (!driver().RunUntilIdle()) throw std::runtime_error("Never idle\n" + log.complaints());
}

void EngineTest::RunUntilDelivered(const std::function<bool()>& condition) {
  constexpr std::chrono::microseconds kPollInterval(250);
  const Scheduler& scheduler = Runtime::Current().scheduler();
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(Driver::kDefaultPatience);
  // A frame that delivers may ask for more work, which starts only in the frame after. So may what
  // the test did last.
  bool followUp = true;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("Waited in vain\n" + log.complaints());
    // Read before the frame runs: with something posted, this frame takes it in and `followUp`
    // grants one more. After that the loop sleeps for as long as background work is out.
    const bool delivering = scheduler.anyPosted();
    if (!delivering && !followUp && scheduler.workingInBackground()) {
      std::this_thread::sleep_for(kPollInterval);
      continue;
    }
    followUp = delivering;
    RunFrames();
  }
}

int EngineTest::TakeUnhandledErrors() {
  const int errors = Runtime::Current().unhandledErrors();
  // With 3 errors counted and 1 taken before, this gives 2 and remembers 3, so the next call gives
  // 0.
  return errors - std::exchange(_errorsTaken, errors);
}

Color PixelAt(const Bitmap& screenshot, Vec2 point) {
  // World y grows upwards but bitmap rows run downwards: at a height of 1334, y = 0 reads row
  // 1333.
  const auto* pixel =
      screenshot.At(FloorToInt(point.x), screenshot.height - 1 - FloorToInt(point.y));
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

::testing::AssertionResult LooksLike(Color actual, Color expected, float tolerance) {
  const Color off = actual + expected * -1;
  if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << fmt::format("({:.2f}, {:.2f}, {:.2f}) is not ({:.2f}, {:.2f}, {:.2f})", actual.r,
                        actual.g, actual.b, expected.r, expected.g, expected.b);
}

}  // namespace tessaly::test
