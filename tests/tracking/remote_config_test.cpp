#include "engine/async/wait.h"
#include "frame/services/preference_watch.h"
#include "platform/platform.h"
#include "platform/services/stand_ins.h"
#include "tests/platform/support/sqlite_reader.h"
#include "tests/tracking/support/tracking_test.h"

namespace tessaly::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// Starts a second late, and with it analytics, which waits for every outside service.
struct SlowFacebook : platform::LocalFacebook {
  using LocalFacebook::LocalFacebook;
  Task<> Init() override { return Delay(1); }
};

/// Takes its defaults only once the test lets it, so that whatever comes first finds no remote
/// value at all.
struct HeldRemoteConfig : platform::LocalRemoteConfig {
  // The defaults are taken by value, so the coroutine owns them while it waits. It looks at the
  // flag once a frame and passes them on unchanged when it is set.
  Task<> SetDefaults(Values defaults) override {
    while (!letGo) co_await NextFrame();
    co_await LocalRemoteConfig::SetDefaults(std::move(defaults));
  }
  bool letGo = false;
};

class RemoteConfigTest : public TrackingTest {
 protected:
  static const GlobalConfig& config() { return Framework::globalConfig(); }

  void LaunchWithSlowAnalytics() {
    Launch([&] {
      // The file is not among those that TakeReports reads, so what this Facebook records never
      // shows in a test's reports.
      platform::OutsideServices::Get().facebook = std::make_unique<SlowFacebook>(temp / "unused");
    });
    // Launch can return while Facebook is still starting; two seconds outlast its delay of one.
    RunSeconds(2);
  }
};

TEST_F(RemoteConfigTest, ANewPlayerGetsTheBeginnerPackageOnce) {
  settings.standIns.remoteConfig = {{"new_user_hint_count", "5"}};
  Launch();
  // Just the hints are set remotely. The 2 buckets come from the defaults, which give 2 hints as
  // well, as the next test shows.
  EXPECT_THAT(TakeReports(), IsSupersetOf({R"(T newuser_hints_number {"count":5})",
                                           R"(T newuser_buckets_number {"count":2})",
                                           "T cloud_control_request_success"}));
  // One event for the hints and one for the buckets, whatever their amounts.
  EXPECT_EQ(events.Count<IncreaseItem>(), 2);

  Launch();
  // The values did arrive in this run too, so the missing items below are not due to a missing
  // fetch.
  EXPECT_EQ(events.Count<FirebaseConfigFetched>(), 1);
  EXPECT_EQ(events.Count<IncreaseItem>(), 0);
}

TEST_F(RemoteConfigTest, TheBeginnerPackageWaitsForASlowStartOfAnalytics) {
  LaunchWithSlowAnalytics();
  EXPECT_THAT(TakeReports(), Contains(R"(T newuser_hints_number {"count":2})"));
}

// The days are counted from the last start as it is stored when the values arrive. Analytics
// stores today as soon as it starts, which is usually first.
TEST_F(RemoteConfigTest, RelativeTimeCountsFromTheLastStartThatAnalyticsHasStored) {
  const struct {
    bool slowAnalytics;
    std::string property;
  } cases[] = {
      {false, R"(F relative_time = "1")"},
      {true, R"(F relative_time = "4")"},
  };
  for (const auto& [slowAnalytics, property] : cases) {
    SCOPED_TRACE(property);
    // An ordinary run first, so that its day is stored as the last start before the calendar
    // moves.
    Launch();
    clock.MoveCalendar(std::chrono::days(3));
    // With ordinary analytics today is already stored when the values arrive, which gives day 1.
    // With slow analytics the stored start is still three days old, which gives 3 + 1 = 4.
    slowAnalytics ? LaunchWithSlowAnalytics() : Launch();
    EXPECT_THAT(TakeReports(), Contains(property));
  }
}

// A store that another program held at the start may be read before the remote values are there to
// describe the player with; the fetch then describes them, once, from the stored days.
TEST_F(RemoteConfigTest, AStoreReadBeforeTheValuesArriveIsDescribedOnceTheyDo) {
  Launch();
  clock.MoveCalendar(std::chrono::days(3));
  // Between two runs, as the run's own store lets go only as the run ends.
  StopEngine();
  std::optional<SqliteHolder> other(std::in_place, dataFolder / "preferences.db",
                                    "PRAGMA locking_mode = EXCLUSIVE;"
                                    " INSERT INTO preferences VALUES ('its own', 1)");
  StartEngine();
  InstallPlatform();
  HeldRemoteConfig* remoteConfig = nullptr;
  Launch([&] {
    auto held = std::make_unique<HeldRemoteConfig>();
    // Kept because ownership moves to the outside services on the next line, while the test still
    // has to set the flag later.
    remoteConfig = held.get();
    platform::OutsideServices::Get().remoteConfig = std::move(held);
    StartService<PreferenceWatch>();
  });
  // Without this the rest would prove nothing: the store must still be locked out when the launch
  // is over.
  ASSERT_FALSE(platform::Prefs().IsRead());
  other.reset();
  // The read has to come before the values are let go, or the usual order would be tested instead.
  RunUntil([&] { return events.Count<PreferencesRead>() > 0; });
  remoteConfig->letGo = true;
  RunUntil([&] { return events.Count<FirebaseConfigFetched>() > 0; });

  // Three days after the install counts as day 4. Exactly one line shows that the read and the
  // fetch did not both describe the player.
  EXPECT_THAT(TakeReports(), Contains(R"(F absolute_time = "4")").Times(1));
}

TEST_F(RemoteConfigTest, ValuesReachTheConfigurationAndTheUserProperties) {
  settings.standIns.remoteConfig = {{"interstitial_cd", "15"},
                                    {"color_back_cd_open", "1"},
                                    {"daily_first_pic_interstitial_open", "1"},
                                    {"open_foryou_day", "9"},
                                    {"keep_color_show", R"({"rate": 50, "unknown": 1})"}};
  Launch();

  EXPECT_EQ(config().interstitialCD, 15);
  EXPECT_FALSE(config().quitLevelForceRequestInterstitial);
  EXPECT_EQ(config().remote_FirstOpenForyouDays(), 9);
  EXPECT_EQ(config().remote_Retain.rate, 50);
  // The remote object names no such field, so it keeps its default; the unknown key beside the
  // rate does no harm.
  EXPECT_EQ(config().remote_Retain.open, 1);
  // The next test finds 2 here when the fill stops early, so 1 shows that the fill got this far.
  EXPECT_EQ(config().remote_DoubleHintState.pattern, 1);

  const Lines reports = TakeReports();
  // The pattern matches user properties, which are written with an equals sign, and not events.
  EXPECT_THAT(reports, Contains(testing::ContainsRegex("^F [A-Za-z0-9_]+ = ")).Times(22));
  // The property carries the remote text as it came, with the unknown key that the configuration
  // left out.
  EXPECT_THAT(reports, IsSupersetOf({R"(F interstitial_time = "[15]")",
                                     R"(F interstitial_open = "[1,1,0,1]")",
                                     R"(F hint2_show = "[2,8,60,5,1]")", R"(F absolute_time = "1")",
                                     R"(F keep_color_show = "{\"rate\": 50, \"unknown\": 1}")"}));
}

TEST_F(RemoteConfigTest, AMalformedValueStopsTheFillWhereItIs) {
  // One bad value for each way to fail: a fraction, a whole number too large for 32 bits, an array
  // in place of an object, a number too large inside an object, and broken JSON.
  const struct {
    std::string key, value, complaint;
  } cases[] = {
      {"blub_ani", "1.5", "[Firebase] config blub_ani value type mismatched !!"},
      {"blub_ani", "99999999999", "[Firebase] config blub_ani value type mismatched !!"},
      {"finish_view_layout", "[1]",
       "[Firebase] parse config finish_view_layout value '[1]' to type Remote_FinishCount failed "
       "!!"},
      {"scoring_guide", R"({"open":1e30})", "to type Remote_ScoringGuide failed !!"},
      {"paint_effect_open", "{", "to type Remote_ColoringEffect failed !!"},
  };
  for (const auto& [key, value, complaint] : cases) {
    SCOPED_TRACE(value);
    // Made anew for every case and before the launch, so a complaint from an earlier case cannot
    // satisfy this one.
    const LogCapture said;
    settings.standIns.remoteConfig = {{"interstitial_cd", "15"}, {key, value}};
    Launch();

    EXPECT_TRUE(said.Contains(complaint));
    EXPECT_TRUE(said.Contains("Fire base Fetch Failed !!! "));
    // This value is filled before the bad one and stays. The pattern checked next comes after it
    // and is never reached.
    EXPECT_EQ(config().interstitialCD, 15);
    EXPECT_EQ(config().remote_DoubleHintState.pattern, 2);
    // Counts cannot be negative, so a sum of 0 means that neither event fired: a failed fill
    // announces no fetch and gives no beginner package.
    EXPECT_EQ(events.Count<FirebaseConfigFetched>() + events.Count<IncreaseItem>(), 0);
    EXPECT_THAT(TakeReports(), AllOf(Contains("T cloud_control_request_fail"),
                                     Contains(HasSubstr("F game_remoteconfig_request_fail")),
                                     Not(Contains(HasSubstr("store_type")))));
  }
}

}  // namespace
}  // namespace tessaly::test
