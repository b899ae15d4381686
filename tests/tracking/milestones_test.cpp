/*
 * Fires game events at the tracking services on a calendar that the tests move by hand, and checks
 * which milestone lines reach the report files. The fixture's constructor has already begun the
 * installation's first run, so the launches inside a test are later runs of the same installation.
 * Picture counts, days and revenue carry over from run to run through what the services store, so
 * the steps within a test depend on their order. The timer tests set the stored play time instead
 * and let a short while pass.
 */
#include "economy/guides/engagement.h"
#include "tests/tracking/support/tracking_test.h"
#include "tracking/milestones/new_user_game_timer.h"

namespace tessaly::test {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// Installed at noon.
class MilestonesTest : public TrackingTest {
 protected:
  MilestonesTest() { Launch(); }

  /// The reports of the last of them.
  Lines Finish(int pictures) {
    // The same picture finishes every time, so the totals count events and not distinct pictures.
    const PictureFinished finish{std::make_shared<content::PictureData>("p1")};
    // Starts at 1 because ReportsOf fires the last one: for 5 pictures, 4 here and 1 there.
    // ReportsOf first drops the lines of those 4.
    for (int i = 1; i < pictures; ++i) Fire(finish);
    return ReportsOf(finish);
  }

  Lines Earn(double revenue) {
    return ReportsOf(AdRevenueReceived{revenue, "net", "Rewarded", "unit", "REWARDED"});
  }

  /// The marks that a new timer fires in a second, with that much time stored.
  std::vector<int> MinutesFiredFrom(int storedSeconds) {
    events.Clear();
    // The call adds to the sum, so adding the wanted value less the present one sets it, whatever
    // an earlier call or timer has left.
    economy::Engagement::AddUser_GameTime_Sum(storedSeconds -
                                              economy::Engagement::user_GameTime_Sum());
    auto& timer = root().AddChild("Timer").Add<tracking::NewUserGameTimer>();
    // Long enough for one whole second to be counted but not two: 1199 stored seconds become 1200,
    // the mark of 20 minutes.
    RunSeconds(1.5f);
    // The timer stays in the tree, so it has to stop before the next call in the same test, or it
    // would go on adding time and firing marks of its own.
    timer.SetEnabled(false);

    std::vector<int> fired;
    for (const NewUserGameTime& event : events.All<NewUserGameTime>())
      fired.push_back(event.minute);
    return fired;
  }
};

TEST_F(MilestonesTest, OnlyTheFirstRunConvertsAndStoresTheDayOfInstall) {
  EXPECT_THAT(TakeReports(),
              Contains(R"(F newuser_conversion {"date":"03/07/2024","version":"1.0.0",)"
                       R"("ram":"8GB","display_rate":"750 x 1334 @ 60Hz"})"));
  clock.MoveCalendar(days(1));
  // LaunchAfter would not do here, as it discards the start reports that the next check reads.
  Launch();

  EXPECT_THAT(TakeReports(), Not(Contains(HasSubstr("newuser"))));
  EXPECT_EQ(platform::Prefs().GetString("LOG_SERVICE_DAY_ONE"), "03/07/2024");
  EXPECT_EQ(platform::Prefs().GetString("LOG_SERVICE_DAY_ONE_TIME"),
            "Thursday, 07 March 2024 12:00");
  EXPECT_EQ(platform::Prefs().GetString("LOG_SERVICE_DAY_LAST"), "03/08/2024");
  EXPECT_TRUE(Framework::globalConfig().useNewWatchButton());
}

TEST_F(MilestonesTest, TheFirstDayLastsUntilAnHourPastMidnightAndAsLongAsARunThatBeganInIt) {
  const auto firstDayReport = Contains("T firstday_time_25min");
  // Noon plus 12:59 is 00:59 on the next date, still within the first day.
  LaunchAfter(hours(12) + minutes(59));
  EXPECT_THAT(ReportsOf(NewUserGameTime{25}), firstDayReport);
  // It is now 01:00, but the run began at 00:59 and keeps its first day. The launch below begins
  // at 01:00 and has none.
  clock.MoveCalendar(minutes(1));
  EXPECT_THAT(ReportsOf(NewUserGameTime{25}), firstDayReport);
  Launch();
  EXPECT_THAT(ReportsOf(NewUserGameTime{25}), ElementsAre("F newuser_in_app_time_25_mins"));
}

TEST_F(MilestonesTest, FinishedPicturesAreCountedOverRunsAgainstTheInstallationsAge) {
  EXPECT_THAT(Finish(5), ElementsAre("F pic_finish_count_5", "F newuser_pic_finish_count_5",
                                     "F pic_5_complete_24h", "F firstday_finish_5pic",
                                     "T firstday_finish_5pic", "AF pic_5_complete_24h",
                                     "AF firstday_finish_5pic", "FB pic_finish_count_5"));
  LaunchAfter(days(1));
  // The 5 of the run before are stored, so these 2 make 7; the 3 of the day after make 10.
  EXPECT_THAT(Finish(2),
              ElementsAre("F pic_finish_count_7", "F secday_cumulate_finish_7pic",
                          "T secday_cumulate_finish_7pic", "AF secday_cumulate_finish_7pic"));
  LaunchAfter(days(1));
  EXPECT_THAT(Finish(3), ElementsAre("F pic_10_complete_3day", "AF pic_10_complete_3day",
                                     "FB pic_finish_count_10"));
  // The total goes from 10 to 74, but the check sees just the lines of the 74th, as Finish drops
  // the others.
  EXPECT_THAT(Finish(64), IsEmpty());
}

TEST_F(MilestonesTest, RetentionFollowsTheDaysSinceInstall) {
  const auto startAfter = [this](days time) {
    clock.MoveCalendar(time);
    Launch();
    Fire(DailyStartup{});
    return TakeReports();
  };
  Fire(DailyStartup{});
  EXPECT_THAT(startAfter(days(1)), IsSupersetOf({"AF retention_2", "FB fb_mobile_2nd_retention"}));
  // The player did come on the second day, so AppsFlyer gets no retention_3. The next test skips
  // that day and does get it.
  EXPECT_THAT(startAfter(days(1)),
              AllOf(Contains("FB fb_mobile_3rd_retention"), Not(Contains("AF retention_3"))));
  EXPECT_THAT(startAfter(days(1)), Not(Contains(HasSubstr("retention"))));
  // 1 + 1 + 1 + 26 = 29 days after the install, which is day 30 when the day of install counts as
  // day 1.
  EXPECT_THAT(
      startAfter(days(26)),
      IsSupersetOf({"F user_retention_day_count_30", "T retention_30",
                    R"(F app_start {"system_ram":"8GB",)"
                    R"("screen_resolution":"750 x 1334 @ 60Hz","days_since_install":"27"})"}));
}

TEST_F(MilestonesTest, TheThirdDayIsRetainedAfterMissingTheSecond) {
  Fire(DailyStartup{});
  LaunchAfter(days(2));
  EXPECT_THAT(ReportsOf(DailyStartup{}),
              IsSupersetOf({"F retention_3", "T retention_3", "AF retention_3"}));
}

TEST_F(MilestonesTest, OnlyTheFirstShareOrSaveIsAMilestone) {
  EXPECT_THAT(
      ReportsOf(PictureShared{"p1"}),
      IsSupersetOf({R"(F newuser_first_pic_share {"pic_id":"p1"})", "T firstday_1pic_share"}));
  EXPECT_THAT(ReportsOf(PictureSaved{"p1"}), Not(Contains(HasSubstr("first"))));
}

TEST_F(MilestonesTest, EachBucketEmptiesByItselfAndIsStoredWhenAnAdvertisementIsPresented) {
  // 1/32 is exact in binary, and so is its sum with 0.5, so the expected texts need no rounding.
  const Lines small = Earn(0.03125);
  EXPECT_THAT(small, IsSupersetOf({R"(F ad_revenue_001 {"value":0.03125,"currency":"USD"})",
                                   R"(AF ad_revenue {"currency":"USD","value":"0.03125",)"
                                   R"("channel":"net","sort":"REWARDED"})"}));
  // The trailing underscore leaves out the plain ad_revenue line, which is sent for the payment
  // itself.
  EXPECT_THAT(small, Contains(HasSubstr("ad_revenue_")).Times(3));
  EXPECT_TRUE(log.Contains("【ad_revenue】Once +0.031250，Chche：0.031250，Total：0.031250"));

  // Presenting an advertisement stores the buckets; the launch then shows that the next run picks
  // them up.
  Fire(AdvertisementEvent{AdvertisementType::Banner, AdvertisementEvent::ActionType::Present});
  Launch();
  const Lines large = Earn(0.5);
  EXPECT_THAT(large, Contains(HasSubstr("T ad_revenue_")).Times(8));
  // The first payment emptied bucket 001, which now reports 0.5 alone. Bucket 048 still held that
  // payment and reports 0.03125 + 0.5 = 0.53125.
  EXPECT_THAT(large, IsSupersetOf({R"(T ad_revenue_001 {"currency":"USD","value":0.5})",
                                   R"(T ad_revenue_048 {"currency":"USD","value":0.53125})"}));
  EXPECT_THAT(Earn(0.001), Not(Contains(HasSubstr("ad_revenue_"))));
}

TEST_F(MilestonesTest, TheTimerFiresTheMarksThatItFindsPassedUntilTheLastOne) {
  EXPECT_THAT(MinutesFiredFrom(1000), IsEmpty());
  EXPECT_THAT(MinutesFiredFrom(1199), ElementsAre(20));
  // 1799 + 1 = 1800 seconds is 30 minutes, so three marks are found passed at once and fire in
  // rising order.
  EXPECT_THAT(MinutesFiredFrom(1799), ElementsAre(20, 25, 30));
  EXPECT_THAT(MinutesFiredFrom(1900), ElementsAre(20));
}

TEST_F(MilestonesTest, TheTimerStoresItsTimeEveryHalfMinute) {
  economy::Engagement::AddUser_GameTime_Sum(100 - economy::Engagement::user_GameTime_Sum());
  root().AddChild("Timer").Add<tracking::NewUserGameTimer>();
  RunSeconds(45);
  // 100 + 30: the 15 seconds since the timer last stored its time are not in the sum yet.
  EXPECT_EQ(economy::Engagement::user_GameTime_Sum(), 130);
}

}  // namespace
}  // namespace tessaly::test
