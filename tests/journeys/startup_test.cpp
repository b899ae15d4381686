/*
 * Launches the game under good and bad conditions and checks how it starts, fails, or ends. The
 * order of start events, the login streak and the error paths are read from the events fired, the
 * log and the exit status. One test calls RunGame directly with command-line arguments, while the
 * rest go through the journey's launch. Time is moved by hand, either by script waits or through
 * the clock, so limits such as three seconds or a minute are tested just on either side.
 */
#include <gmock/gmock.h>

#include "app/program/game.h"
#include "engine/core/application.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/events.h"
#include "platform/files/data_folder.h"
#include "sample/sample_server.h"
#include "tests/journeys/support/journey.h"

namespace tessaly::test {
namespace {

using Names = std::vector<std::string_view>;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class StartingUp : public Journey {
 protected:
  /// Those of the wanted types that have fired, in order.
  Names FiredOf(const Names& wanted) {
    // Follows the order of firing, not that of the wanted list, and keeps repeats, so an event
    // that fires twice shows up twice.
    Names fired;
    for (const EventEntity& event : game().events()) {
      const std::string_view name = NameOf(event.enumType);
      if (std::ranges::count(wanted, name) > 0) fired.push_back(name);
    }
    return fired;
  }

  /// What a launch that many days after the last says of the player's streak.
  std::string LoginAfter(int days) {
    // The calendar moves while the game is closed, so the new launch compares its date with the
    // stored one. The first call comes before any launch, so Quit has to accept that as well.
    Quit();
    clock.MoveCalendar(std::chrono::days(days));
    Launch();
    Play("until State_GamePrepared");
    // The parts are joined into one text, so a single comparison also catches an unexpected event:
    // a launch on the next day gives "new day, day 2".
    std::string told = game().Fired<DailyStartup>().empty() ? "" : "new day, ";
    for (const auto& streak : game().Fired<ConsecutiveStartup>()) {
      told += fmt::format("day {}", streak.dayCount);
    }
    if (!game().Fired<ConsecutiveStartupInterrupted>().empty()) told += "interrupted";
    return told;
  }
};

TEST_F(StartingUp, TheEventsComeInTheirOrderAndTheOpeningScreenLifts) {
  Launch();
  driver().RunFrames();
  EXPECT_TRUE(ShowsText("Tessaly"));

  Play("until State_GamePrepared\n wait 0.7");
  const Names order = {"LaunchPageDisplay",     "SDKInitFinish",         "Startup",
                       "ConsecutiveStartup",    "UIAtlasTextureCreated", "Status_LaunchToHomeMenu",
                       "ShowNotificationPopup", "Status_MainPageShow",   "CanApplySchemeParams",
                       "State_GamePrepared"};
  // Equal lists mean that each of these events fired exactly once and in this order.
  EXPECT_EQ(FiredOf(order), order);
  EXPECT_FALSE(Shows("Opening"));
  EXPECT_TRUE(ShowsText("For You"));

  Play("wait 10");
  // The media source is looked for only after the longer wait, and it must be reported just once.
  ASSERT_EQ(game().Fired<GameUserMediaSource>().size(), 1u);
  EXPECT_EQ(game().Fired<GameUserMediaSource>()[0].source, "A");
  EXPECT_TRUE(game().Fired<ShowToastMessage>().empty());
}

TEST_F(StartingUp, LoginStreaksFollowTheCalendarAcrossRestarts) {
  // The moves add up, so the five launches fall on days 0, 0, 1, 4 and 4. The gap of three days
  // breaks the streak, and the next launch on that same day counts from 1 again.
  EXPECT_EQ(LoginAfter(0), "day 1");
  EXPECT_EQ(LoginAfter(0), "day 1");
  EXPECT_EQ(LoginAfter(1), "new day, day 2");
  EXPECT_EQ(LoginAfter(3), "new day, interrupted");
  EXPECT_EQ(LoginAfter(0), "day 1");
}

TEST_F(StartingUp, AFailedLoadIsToldOverTheOpeningScreenAndTheBackKeyStillQuits) {
  Launch();
  // Set after Launch, since the server belongs to the running game, and before the script lets the
  // start go on. Every request then fails with status 500.
  game().localServer()->Intercept(
      [](const sample::Request&, sample::Answer& answer) { answer.status = 500; });
  Play("until StartupFailed\n wait 0.6");

  EXPECT_EQ(game().Fired<StartupFailed>()[0].position, "start_game");
  EXPECT_TRUE(ShowsText("Game start failed."));
  EXPECT_TRUE(Shows("Opening"));
  // A failed start must not pass for a finished one, so whoever waits for the boot keeps waiting.
  EXPECT_FALSE(Bootstrap::complete().done());
  EXPECT_EQ(game().TakeUnhandledErrors(), 1);
  EXPECT_TRUE(log.Contains("[Booter] Initialization failed :("));

  Play("back\n back");
  EXPECT_TRUE(Application::Get().quitRequested());
}

TEST_F(StartingUp, AServiceThatCannotBeCreatedEndsTheProgram) {
  // The data folder itself has to exist, so that the only obstacle is the plain file at the place
  // of its Save folder.
  std::filesystem::create_directories(options.dataDir);
  platform::WriteFileAtomically(options.dataDir / "Save", "a file where a folder should be");
  Launch();
  RunUntil([] { return Application::Get().quitRequested(); });
  EXPECT_EQ(Application::Get().exitStatus(), 1);
  EXPECT_EQ(log.Count("The game cannot start: "), 1);
}

TEST_F(StartingUp, AStartThatCannotGoOnSaysWhyInAWindowWithTheSameExitStatus) {
  // Holds the data folder until the test ends, so the first case finds it in use.
  const platform::DataFolder heldByAnotherGame(options.dataDir);
  // A path that goes on below a plain file cannot be created, which gives the second case its "Not
  // a directory".
  platform::WriteFileAtomically(folder / "file", "in the way");
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    // 1 stands for a start that failed, 2 for a command line that could not be used.
    int status;
    /// What the window says, or nothing for none.
    std::vector<std::string> told;
  } cases[] = {
      {"another game",
       {"--data-dir", options.dataDir},
       1,
       {"Tessaly is open already", "is in use by another game"}},
      {"a file in the way",
       {"--data-dir", folder / "file/data"},
       1,
       {"can't keep your pictures", "cannot be created: Not a directory"}},
      {"a bad option, which whoever wrote it reads", {"--bogus"}, 2, {}},
  };
  for (const auto& start : cases) {
    SCOPED_TRACE(start.what);
    std::vector<const char*> argv = {"tessaly"};
    // Only pointers are stored here; they stay valid because the strings live in cases, which
    // outlasts the loop.
    for (const std::string& argument : start.arguments) argv.push_back(argument.c_str());
    std::vector<std::pair<std::string, std::string>> windows;
    const int status = app::RunGame(static_cast<int>(argv.size()), argv.data(),
                                    [&](const std::string& title, const std::string& message) {
                                      // Collects what a window would say, so that the number of
                                      // windows can be checked along with their words.
                                      windows.emplace_back(title, message);
                                    });
    EXPECT_EQ(status, start.status);
    if (start.told.empty()) {
      EXPECT_THAT(windows, IsEmpty());
      continue;
    }
    ASSERT_THAT(windows, SizeIs(1));
    EXPECT_EQ(windows[0].first, "Tessaly can't start");
    for (const std::string& words : start.told) EXPECT_THAT(windows[0].second, HasSubstr(words));
  }
}

TEST_F(StartingUp, TheBackKeyQuitsOnlyWhenPressedTwiceWithinThreeSeconds) {
  LaunchToLibrary();
  Play("back\n wait 1");
  EXPECT_TRUE(ShowsText("Back again to exit app."));
  // The second press comes 3.1 seconds after the first, too late to quit, and so counts as a new
  // first press. The third follows it by 2.5 seconds and does quit.
  Play("wait 2.1\n back\n wait 2.5");
  EXPECT_FALSE(Application::Get().quitRequested());
  Play("back");
  EXPECT_TRUE(Application::Get().quitRequested());
}

TEST_F(StartingUp, OnlyALongAbsenceBringsAnInterstitial) {
  LaunchToLibrary();
  LaunchToLibrary();  // A newcomer would see none.
  // The clock jumps between pause and return without a frame being run, so the game sees one
  // absence of exactly that length.
  const auto returnAfter = [this](int seconds) {
    Application::Get().SetPaused(true);
    clock.Advance(std::chrono::seconds(seconds));
    Application::Get().SetPaused(false);
    Play("wait 0.5");
  };

  returnAfter(59);
  EXPECT_FALSE(Shows("AdClose"));
  // 60 seconds is the shortest absence that brings the ad, as 59 did not.
  returnAfter(60);
  EXPECT_TRUE(Shows("AdClose"));
  // The event fires on pausing and on returning, so two absences make four.
  EXPECT_THAT(FiredOf({"ApplicationPaused"}), ::testing::SizeIs(4));
}

}  // namespace
}  // namespace tessaly::test
