/*
 * Checks what the frame decides at startup and from its settings: new days and login streaks, the
 * audience of an install, the protection of newcomers and the size of the thumbnail atlas.
 * Calendar tests move the clock's date between calls, and `RestartFrame` stands for a new launch.
 */
#include "frame/boot/app_facts.h"
#include "frame/boot/installation.h"
#include "frame/util/utils.h"
#include "tests/frame/support/frame_test.h"

namespace tessaly::test {
namespace {

using Logins = FrameTest;

TEST_F(Logins, LaunchesOnFollowingDaysMakeAStreakAndAGapBreaksIt) {
  // Marks a launch that must report a broken streak instead of a day count.
  constexpr int kInterrupted = 0;
  const struct {
    const char* when;
    int hoursLater;
    bool daily;
    int dayCount;
  } launches[] = {{"first ever, at noon", 0, false, 1},
                  {"late the same day", 11, false, 1},
                  {"just after midnight", 2, true, 2},
                  {"late on the next day", 46, true, 3},
                  {"after a day without", 26, true, kInterrupted},
                  {"again that day", 1, false, 1},
                  {"with the calendar set back", -24, true, kInterrupted},
                  {"on the day after that", 24, true, 2}};

  for (const auto& [when, hoursLater, daily, dayCount] : launches) {
    SCOPED_TRACE(when);
    clock.MoveCalendar(std::chrono::hours(hoursLater));
    RestartFrame();
    // Cleared by hand, so that a true value below can only come from this launch.
    AppFacts::SetIsDailyGameSetup(false);
    Bootstrap::NotifyDailyStartup();
    Bootstrap::NotifyContinuousLogin();
    // Saved last, so that the two calls before it still compare with the launch before this one.
    Bootstrap::SaveLoginDate();

    EXPECT_EQ(events.Count<DailyStartup>(), daily);
    EXPECT_EQ(AppFacts::isDailyGameSetup(), daily);
    EXPECT_EQ(events.Count<ConsecutiveStartupInterrupted>(), dayCount == kInterrupted);
    if (dayCount != kInterrupted) EXPECT_EQ(events.Last<ConsecutiveStartup>().dayCount, dayCount);
  }
}

TEST_F(Logins, OnlyTheFirstPaintingOfADayIsNew) {
  EXPECT_TRUE(Bootstrap::GetIsPaintingNewDay());
  EXPECT_FALSE(Bootstrap::GetIsPaintingNewDay());
  // From noon, 12 hours lead exactly to midnight, which already belongs to the new day. Asking is
  // also what marks a day as used, as the second call above shows.
  clock.MoveCalendar(std::chrono::hours(12));
  EXPECT_TRUE(Bootstrap::GetIsPaintingNewDay());
}

TEST_F(Logins, AnInstallThatWasNotOrganicIsAudienceBFromItsThirdDay) {
  // With no first day saved yet, the answer is 0 and not an error.
  EXPECT_EQ(Installation::GetAbsoluteDay(), 0);
  Utils::SaveCurrentDateToPreference(Installation::kDayOneKey);
  clock.MoveCalendar(std::chrono::days(2));
  EXPECT_EQ(Installation::GetAbsoluteDay(), 2);
  EXPECT_FALSE(Installation::show_TypeB());

  Installation::SetMedia_source("Non-organic");
  // The first source stays: "Organic" does not replace it.
  Installation::SetMedia_source("Organic");
  EXPECT_TRUE(Installation::show_TypeB());
  // Back on day 1 the answer changes again, so it follows the date and is not kept.
  clock.MoveCalendar(-std::chrono::days(1));
  EXPECT_FALSE(Installation::show_TypeB());
}

struct Configuration : FrameTest {
  static bool isProtected() { return static_cast<bool>(Framework::globalConfig().newbieProtected); }
};

TEST_F(Configuration, ANewcomerIsProtectedForTwoPicturesOfTheFirstRun) {
  Fire(PictureBegan{});
  Fire(PictureBegan{});
  EXPECT_TRUE(isProtected());
  Fire(PictureBegan{});
  EXPECT_FALSE(isProtected());
  RestartFrame();
  EXPECT_FALSE(isProtected());
}

TEST_F(Configuration, AReplacedProtectionCountsItsOwnTime) {
  RunSeconds(3);
  // Three seconds have already passed. Were they counted, a protection of 2 seconds would be over
  // at once; instead it ends between 1.9 and 2.1 seconds from here.
  Framework::globalConfig().newbieProtected = {2, 5};
  RunSeconds(1.9f);
  EXPECT_TRUE(isProtected());
  RunSeconds(0.2f);
  EXPECT_FALSE(isProtected());
}

TEST_F(Configuration, TheNewWatchButtonNeedsBothTheMarkAndTheRemoteValue) {
  GlobalConfig& config = Framework::globalConfig();
  EXPECT_FALSE(config.useNewWatchButton());
  platform::Prefs().SetInt("USE_NEW_WATCH_BUTTON", 1);
  EXPECT_TRUE(config.useNewWatchButton());
  // The mark is still set, so this value alone turns the button off.
  config.remote_DoubleHintState.way = 1;
  EXPECT_FALSE(config.useNewWatchButton());
}

TEST_F(Configuration, TheAtlasHoldsTwoPagesOfThumbnailsAndOneMoreCell) {
  // A volume of v needs 2v + 1 cells, laid out as a square of cells 512 wide at this scale. For 12
  // that is 25 cells, so 5 x 5 and 2560; 13 needs 27 and so 6 x 6; 30 needs 61 and gets 8 x 8.
  for (const auto [volume, side] : {std::pair(0, 512), {12, 2560}, {13, 3072}, {30, 4096}}) {
    Framework::SetThumbnailRenderSpecifics(0.5f, volume);
    EXPECT_EQ(Framework::GetSize(Framework::SizeType::DynamicTextureSize), side);
  }
}

}  // namespace
}  // namespace tessaly::test
