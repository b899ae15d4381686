/*
 * Plays days of entering and finishing pictures and checks when the rating prompt and the premium
 * offer are queued. `Play` runs a script step by step and writes each prompt behind the step that
 * caused it, so one string shows the whole timing. Counters and marks last from one `Play` to the
 * next and through `RestartEconomy`.
 */
#include <gmock/gmock.h>

#include "economy/guides/engagement.h"
#include "tests/economy/support/economy_test.h"

namespace tessaly::economy {
namespace {

class Guides : public test::EconomyTest {
 protected:
  /// Plays a script in which "e" enters a picture, "f" finishes one and "/" is the next day.
  /// Returns it with "R" where the rating prompt was queued and "P" where the premium offer was.
  std::string Play(std::string_view script) {
    std::string story;
    for (const char step : script) {
      events.Clear();
      if (step == 'e') Enter();
      if (step == 'f') Finish();
      if (step == '/') NextDay();
      story += step;
      for (const auto& push : events.All<PushNotification>()) {
        story += push.notificationType == NotificationType::RatingStar ? 'R' : 'P';
      }
    }
    return story;
  }

  static void Enter() {
    Engagement::AddUser_EnterSum_Count(1);
    Engagement::TryShowScoreGuide("enter");
  }

  static void Finish() {
    Engagement::AddUser_PaintSum_Count(1);
    Engagement::TryShowPurchaseGuide();
    Engagement::TryShowScoreGuide("finish");
  }

  void NextDay() { clock.MoveCalendar(std::chrono::days(1)); }
  static GlobalConfig& config() { return Framework::globalConfig(); }
};

TEST_F(Guides, ByDefaultTheThirdPictureBringsTheOfferAndTheFourthTheRatingEveryOtherDay) {
  EXPECT_EQ(Play("efefefeff"), "efefefPefRf");
  RestartEconomy();
  // The counts outlive the restart: the rating queued on the last day above returns on the third
  // day here, then again two days later.
  EXPECT_EQ(Play("f/f/eff//f"), "f/f/efRf//fR");

  Engagement::SetScoreguide_five(true);
  EXPECT_EQ(Play("///f"), "///f");
}

TEST_F(Guides, TheRatingPromptCanCountEntriesOrFinishesFromItsLastMark) {
  config().remote_IAPGuide.premuim_open = 0;
  Remote_ScoringGuide& guide = config().remote_ScoringGuide;
  guide = {.first_way = "enter", .first_time = 2, .next_way = "enter", .next_time = 3};
  // Finishes do not count here: prompts come at entry 2, then 3 entries on at 5 and 8.
  EXPECT_EQ(Play("fffeeeeeeee"), "fffeeReeeReeeR");

  guide.next_way = "finish";
  EXPECT_EQ(Play("eeeffffff"), "eeefffRfffR");
  guide.open = 0;
  EXPECT_EQ(Play("fff"), "fff");
}

TEST_F(Guides, TheOfferReturnsAfterItsDaysAndNeverForAVip) {
  config().remote_ScoringGuide.open = 0;
  config().remote_IAPGuide.premuim_next_time = 1;
  // The offer made on day 1 is still held back on day 3 and returns on day 4; the next follows on
  // day 7.
  EXPECT_EQ(Play("fff//f/ff///f"), "fffP//f/fPf///fP");
  GrantVip();
  EXPECT_EQ(Play("///f"), "///f");
}

TEST_F(Guides, TodaysCountersStartAgainOnANewDay) {
  Engagement::AddUser_PaintToday_Count(2);
  Engagement::ADDEnterSumToday();
  Engagement::ADDEnterSumToday();
  EXPECT_EQ(Engagement::user_PaintToday_Count(), 2);
  EXPECT_EQ(Engagement::user_EnterSum_Today(), 2);

  NextDay();
  // The first count of a new day resets both counters, so the finishes read 0 although just an
  // entry was added.
  Engagement::ADDEnterSumToday();
  EXPECT_EQ(Engagement::user_PaintToday_Count(), 0);
  EXPECT_EQ(Engagement::user_EnterSum_Today(), 1);
  EXPECT_EQ(platform::Prefs().GetString("user_last_play_date"), "2024:03:08");
}

}  // namespace
}  // namespace tessaly::economy
