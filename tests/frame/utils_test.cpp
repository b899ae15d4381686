/*
 * Checks the small helpers of the game: parsing and formatting, device facts, counters, timed
 * blocks, the log handler, disposable loads and reference counts. Most tests walk through a table
 * of inputs with their expected outputs. Time, device and network are set by the test, and
 * complaints are counted in the captured log.
 */
#include "frame/util/utils.h"

#include "frame/util/async_load_task.h"
#include "frame/util/custom_log_handler.h"
#include "frame/util/ref_count_wrapper.h"
#include "frame/util/timing_service.h"
#include "tests/frame/support/frame_test.h"

namespace tessaly::test {
namespace {

using Helpers = FrameTest;

TEST_F(Helpers, ColoursAreExactlySixHexadecimalDigits) {
  for (const char* text : {"#FF8000", "ff8000"}) {
    EXPECT_EQ(Utils::ColorFromHexString(text), Color::FromBytes(255, 128, 0));
  }
  // The last two have six characters and would pass a lenient number parser such as `strtol`,
  // which accepts a sign and a `0x` prefix. Each character has to be a digit itself.
  for (const char* text : {"", "#FFF", "#FF800000", "#FF80G0", "-F8000", "0x8000"}) {
    EXPECT_THROW(Utils::ColorFromHexString(text), std::invalid_argument) << text;
  }
}

TEST_F(Helpers, PricesRoundHalvesToEvenAndShortenThousands) {
  const std::pair<float, const char*> cases[] = {
      {0.005f, "0.01"}, {0.015f, "0.02"}, {0.025f, "0.02"},
      {0.125f, "0.12"}, {1.999f, "2.00"}, {999.995f, "1000.00"},
      {1000, "1.00k"},  {1500, "1.50k"},  {2'345'678, "2.35m"}};
  // 0.125 is exact in binary, a true half, and goes to the even 0.12. The suffix is chosen before
  // rounding: 999.995 is below a thousand and so becomes "1000.00" without a "k".
  for (const auto& [price, text] : cases) EXPECT_EQ(Utils::FormatDecimalPrice(price), text);
}

// In C++ -1 % 5 is -1, so the divisor is added to give 4. A divisor of 0, and the smallest int
// with -1, are undefined for `%` and must be handled apart from it.
TEST_F(Helpers, ModWrapsNegativeNumbers) {
  EXPECT_EQ(Utils::Mod(-1, 5), 4);
  EXPECT_EQ(Utils::Mod(7, 5), 2);
  EXPECT_EQ(Utils::Mod(3, 0), 3);
  EXPECT_EQ(Utils::Mod(std::numeric_limits<int>::min(), -1), 0);
}

TEST_F(Helpers, DigestsAreOfAsciiText) {
  EXPECT_EQ(Utils::ToMD5String(""), "d41d8cd98f00b204e9800998ecf8427e");
  // Both characters take several bytes in UTF-8, yet each becomes a single question mark: the
  // replacement goes by character, not by byte.
  EXPECT_EQ(Utils::ToMD5String("café €"), Utils::ToMD5String("caf? ?"));
}

TEST_F(Helpers, DatesAreReadBackInBothFormsAndAnythingElseIsNow) {
  const DateTime midnight = std::chrono::local_days(std::chrono::year(2023) / 3 / 7);
  const DateTime afternoon = midnight + std::chrono::minutes(14 * 60 + 5);
  EXPECT_EQ(Utils::DateTimeToString(afternoon), "03/07/2023");
  EXPECT_EQ(Utils::DateTimeToString_Time(afternoon), "Tuesday, 07 March 2023 14:05");
  EXPECT_EQ(Utils::StringToDateTime("03/07/2023"), midnight);
  EXPECT_EQ(Utils::StringToDateTime("Tuesday, 07 March 2023 14:05"), afternoon);

  // "02/30/2023" has the right form but names no day, and "13/01/2023" shows that the month comes
  // first. Text left over after a valid date is refused as well.
  for (const char* text : {"", "soon", "03/07", "02/30/2023", "13/01/2023", "03/07/2023x"}) {
    EXPECT_EQ(Utils::StringToDateTime(text), Time::localNow()) << text;
  }
  EXPECT_EQ(log.Count("Invalid time string format !!"), 6);
}

TEST_F(Helpers, DeviceFactsAreInTheFormOfTheReports) {
  device->description.totalMemoryKb = 2'999'999;
  // Whole gigabytes are cut off, not rounded, so just under 3 counts as 2. An unknown size counts
  // as 16.
  EXPECT_EQ(Utils::GetTotalMemoryInGB(), 2);
  EXPECT_TRUE(Framework::runningOnLowEndHardware());
  device->description.totalMemoryKb.reset();
  EXPECT_EQ(Utils::GetTotalMemoryInGB(), 16);

  using enum platform::Reachability;
  for (const auto& [network, status] : {std::pair(NotReachable, "no_signal"),
                                        {LocalAreaNetwork, "wifi"},
                                        {CarrierDataNetwork, "4g"}}) {
    device->network = network;
    EXPECT_EQ(Utils::GetNetworkStatus(), status);
  }
}

TEST_F(Helpers, ACounterIsKeptUnderTheKeyThatItIsGiven) {
  EXPECT_EQ(Utils::ADDAndSave_GameStartTimes("starts"), 1);
  EXPECT_EQ(Utils::ADDAndSave_GameStartTimes("starts"), 2);
  EXPECT_EQ(platform::Prefs().GetInt("starts"), 2);
}

TEST_F(Helpers, ATimedBlockKeepsItsFirstStopwatchUntilItEnds) {
  TimingService::BeginBlock("Load");
  clock.Advance(std::chrono::milliseconds(40));
  // Reports the repetition but keeps the running stopwatch; a restart would make the result below
  // 0 instead of 40.
  TimingService::BeginBlock("Load");
  EXPECT_EQ(TimingService::EndBlock("Load"), 40);
  EXPECT_EQ(TimingService::EndBlock("Load"), -1);
  for (const char* line :
       {"#Load# already started !!", "#Load# consumed : 40ms", "#Load# is invalid !!"}) {
    EXPECT_EQ(log.Count(line), 1) << line;
  }
}

TEST_F(Helpers, TheGamesLogHandlerPassesLinesOnAndLeavesWithTheRun) {
  const auto original = Log::handler();
  CustomLogHandler::Install();
  EXPECT_NE(Log::handler(), original);
  Log::Info("passed on");
  EXPECT_EQ(log.Count("passed on"), 1);
  RestartFrame();
  EXPECT_EQ(Log::handler(), original);
}

TEST_F(Helpers, ADisposedLoadOnlyCleansUp) {
  const struct {
    bool disposed, fails;
    const char* calls;
  } cases[] = {{false, false, "completed clean"},
               {false, true, "failed clean"},
               {true, false, "disposed clean"},
               {true, true, "disposed clean"}};
  for (const auto& [disposed, fails, expected] : cases) {
    std::string calls;
    AsyncLoadTask load;
    load.completedCallback = [&] { calls += "completed "; };
    load.failedCallback = [&] { calls += "failed "; };
    load.disposeCallback = [&] { calls += "disposed "; };
    load.cleanCallback = [&] { calls += "clean"; };
    const TaskSource<> work;
    load.Run(work.task());

    // Runs not at all unless the load is to be disposed, and then twice, since a second `Dispose`
    // must not call back again.
    for (int twice = 0; disposed && twice < 2; ++twice) load.Dispose();
    if (fails) work.Fail(std::make_exception_ptr(std::runtime_error("lost")));
    // After `Fail` the work has already ended, and this changes nothing.
    work.Complete();
    EXPECT_EQ(calls, expected);
    // The exception is kept even by a disposed load, which does not call `failedCallback`.
    EXPECT_EQ(load.exception != nullptr, fails);
  }
}

TEST_F(Helpers, TheLastUnrefRunsTheCleanerOnce) {
  int cleaned = 0;
  // The creator holds the first reference: the count goes 1, 2, 1, 0, and only the last step
  // cleans. A second cleaning would make the sum 14.
  RefCountWrapper<int> wrapper(7, [&](int value) { cleaned += value; });
  wrapper.Ref();
  wrapper.Unref();
  EXPECT_EQ(cleaned, 0);
  wrapper.Unref();
  EXPECT_THROW(wrapper.Ref(), ReferenceOperationException);
  EXPECT_THROW(wrapper.Unref(), ReferenceOperationException);
  EXPECT_EQ(cleaned, 7);
}

}  // namespace
}  // namespace tessaly::test
