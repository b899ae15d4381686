/*
 * Compares counts of what the player does with tables of marks and sends the reports that match.
 * Typically a Count method raises its count and passes the new value to Reach, which walks one
 * table, tests the mark and the time window of each row and lets Send pick the services. Stored
 * counters keep the unstored part beside the count, so that Store can add it to the preferences
 * and ReadStored can rebuild the count from them.
 */
#include "tracking/milestones/milestones.h"

#include <cstdint>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "frame/util/utils.h"
#include "platform/platform.h"

namespace tessaly::tracking {
namespace {

using platform::Prefs;

constexpr char kRetentionKey[] = "RETENTION_DAY";
constexpr char kFirstOpensKey[] = "playerPrefIntValueKey";

/// The part of an installation's life in which a milestone counts.
enum class When { Always, FirstRun, Within24h, Within72h, SecondDay, ThirdDay };
enum class To { Firebase, Facebook, FirebaseAndAppsFlyer, Triple };

/// A set of counts, each below 64.
class Marks {
 public:
  // Count n sets bit n: {1, 2, 6} gives 2 + 4 + 64 = 70. A count of 64 or more would shift past
  // the end of the word, which a constexpr table refuses to compile.
  constexpr Marks(std::initializer_list<int> counts) {
    for (const int count : counts) _bits |= std::uint64_t{1} << count;
  }

  // The range is tested before the shift, for the counts passed in can grow past 63; from there on
  // no mark matches.
  bool Contain(int count) const { return count >= 0 && count < 64 && (_bits >> count & 1); }

 private:
  std::uint64_t _bits = 0;
};

struct Milestone {
  Marks marks;
  When when;
  To to;
  /// "{0}" stands for the count.
  std::string_view name;
};

constexpr Marks kFirstNine{1, 2, 3, 4, 5, 6, 7, 8, 9};

// Within a table, reports go out from the top down.

/// By days since the install.
constexpr Milestone kFacebookRetention[] = {
    {{1}, When::Always, To::Facebook, "fb_mobile_2nd_retention"},
    {{2}, When::Always, To::Facebook, "fb_mobile_3rd_retention"},
    {{6}, When::Always, To::Facebook, "fb_mobile_7th_retention"},
    {{29}, When::Always, To::Facebook, "fb_mobile_30th_retention"},
};
// The marks are days since the install, while the names call the install day the first: mark 6
// sends "retention_7".
constexpr Milestone kRetention[] = {
    {{1}, When::Always, To::Triple, "retention_2"},
    {{2}, When::Always, To::Triple, "retention_3"},
    {{6}, When::Always, To::Triple, "retention_7"},
    {{13}, When::Always, To::Triple, "retention_14"},
    {{29}, When::Always, To::Firebase, "user_retention_day_count_30"},
    {{29}, When::Always, To::Triple, "retention_30"},
};

/// By minutes in the game.
constexpr Milestone kPlayTime[] = {
    {{20}, When::Within24h, To::Triple, "24h_active20min"},
    {{20, 25, 30}, When::Within24h, To::Triple, "firstday_time_{0}min"},
};

constexpr Milestone kPictureStarts[] = {
    {kFirstNine, When::Always, To::Firebase, "pic_open_count_{0}"},
};

/// Before and after the report that names the picture.
constexpr Milestone kFinishedPicturesBefore[] = {
    {{5, 10, 15, 20, 25, 30}, When::Always, To::Facebook, "pic_finish_count_{0}"},
    {kFirstNine, When::Always, To::Firebase, "pic_finish_count_{0}"},
    {{3, 4, 5, 7, 10}, When::FirstRun, To::Firebase, "newuser_pic_finish_count_{0}"},
    {{5, 7}, When::SecondDay, To::Triple, "secday_cumulate_finish_{0}pic"},
    {{5}, When::Within24h, To::FirebaseAndAppsFlyer, "pic_5_complete_24h"},
    {{4}, When::Within24h, To::Facebook, "EVENT_NAME_COMPLETED_TUTORIAL"},
    {{9}, When::Within72h, To::Firebase, "pic_9_complete_72h"},
    {{9}, When::Within72h, To::Facebook, "EVENT_NAME_ACHIEVED_LEVEL"},
    {{10}, When::ThirdDay, To::FirebaseAndAppsFlyer, "pic_10_complete_3day"},
};
constexpr Milestone kFinishedPicturesAfter[] = {
    {{3}, When::Within24h, To::Triple, "24h_complete_3pic"},
    {{3, 4, 5, 7, 10}, When::Within24h, To::Triple, "firstday_finish_{0}pic"},
    {{8}, When::Within72h, To::Triple, "72h_complete_8pic"},
};
/// ThinkingData is told which pictures are the first few to be opened, and to be finished.
constexpr int kNamedPictures = 4;

// The sixth use within 24 hours matches three rows: "newuser_helper_item_use_cout_6",
// "firstday_use_6prop" and "hint_6_24h" go out in that order.
constexpr Milestone kItemUses[] = {
    {{6}, When::Within24h, To::Firebase, "newuser_helper_item_use_cout_{0}"},
    {{2, 3, 6}, When::Within24h, To::Triple, "firstday_use_{0}prop"},
    {{6}, When::Within24h, To::FirebaseAndAppsFlyer, "hint_6_24h"},
    {{12}, When::Within72h, To::FirebaseAndAppsFlyer, "hint_12_72h"},
};

constexpr Milestone kPaidVideos[] = {
    {{4}, When::Within24h, To::FirebaseAndAppsFlyer, "rv_4_24h"},
    {{8}, When::Within72h, To::FirebaseAndAppsFlyer, "rv_8_72h"},
};

constexpr Milestone kClosedVideos[] = {
    {{5, 10, 15, 20}, When::Always, To::Facebook, "rewarded_ad_finish_count_{0}"},
    {kFirstNine, When::Always, To::Firebase, "rewarded_ad_finish_count_{0}"},
    {{1, 3, 5}, When::Within24h, To::Triple, "firstday_watch_{0}video"},
    {{4, 6}, When::SecondDay, To::Triple, "secday_cumulate_watch_{0}video"},
};

constexpr Milestone kClosedInterstitials[] = {
    {{1, 2, 3, 5}, When::Within24h, To::Triple, "firstday_watch_{0}interstitial"},
};

constexpr Milestone kShares[] = {
    {{1}, When::Within24h, To::Triple, "firstday_1pic_share"},
};

constexpr Milestone kFavourites[] = {
    {{1}, When::Within24h, To::Triple, "firstday_favourite_1pic"},
};

constexpr Milestone kReplays[] = {
    {{1}, When::Within24h, To::Firebase, "newuser_pic_replay_finish"},
    {{1}, When::Within24h, To::Triple, "firstday_watch_1animation"},
};

bool Holds(When when, const DayClock& days) {
  switch (when) {
    case When::Always:
      return true;
    case When::FirstRun:
      return days.newUser();
    case When::Within24h:
      return days.within24h();
    case When::Within72h:
      return days.within72h();
    case When::SecondDay:
      // The number is one below the day's ordinal, so the second day is 1 and the third is 2.
      return days.absoluteDay() == 1;
    case When::ThirdDay:
      return days.absoluteDay() == 2;
  }
  return false;
}

void Send(const Reporter& report, To to, const std::string& name) {
  if (to == To::Triple) report.Triple(name);
  if (to == To::Facebook) report.Facebook(name);
  if (to == To::Firebase || to == To::FirebaseAndAppsFlyer) report.Firebase(name);
  if (to == To::FirebaseAndAppsFlyer) report.AppsFlyer(name);
}

}  // namespace

// The header only declares this type, so Milestone can stay private to this file. The inherited
// constructors let the arrays above turn into a Table when they are passed to Reach.
struct Milestones::Table : std::span<const Milestone> {
  using span::span;
};

Milestones::Counter::Counter(const char* key) : _key(key), _count(Prefs().GetInt(key)) {}

// Adds the difference instead of writing the total, and sets it to zero, so a second call adds
// nothing.
void Milestones::Counter::Store() { Prefs().AddInt(_key, std::exchange(_unstored, 0)); }

// With 40 in the store and 2 counted since the last Store this gives 42, whatever the count was
// before.
void Milestones::Counter::ReadStored() { _count = Prefs().GetInt(_key) + _unstored; }

void Milestones::ReadStored() {
  // A new stored Counter must join this list, or it keeps counting from what was read at
  // construction.
  for (Counter* counter :
       {&_gameCompleteCounter, &_gameStartCounter, &_gameItemUseCounter,
        &_interstitialCompleteCounter, &_rewardedCompleteCounter, &_rewardedStartCounter}) {
    counter->ReadStored();
  }
}

// A mark is met only by the exact count, so one that is passed while this returns early is not
// made up for later.
void Milestones::Reach(const Table& table, int count) const {
  if (!_days.read()) return;
  for (const Milestone& milestone : table) {
    if (!milestone.marks.Contain(count) || !Holds(milestone.when, _days)) continue;
    // The name is not a compile-time constant here, hence fmt::runtime. "firstday_time_{0}min"
    // with 25 becomes "firstday_time_25min"; a name without "{0}" ignores the count.
    Send(_report, milestone.to, fmt::format(fmt::runtime(milestone.name), count));
  }
}

void Milestones::ReportFacebookRetention() const {
  Reach(kFacebookRetention, _days.AbsoluteDayNow());
}

void Milestones::ReportPlayTime(int minute) const {
  _report.Firebase(fmt::format("newuser_in_app_time_{}_mins", minute));
  Reach(kPlayTime, minute);
}

void Milestones::CountDailyStart() const {
  const int dailyStart = Prefs().AddInt(kRetentionKey, 1, 1) - 1;

  // The third day counts only for a player who is back after missing the second.
  const int day = _days.AbsoluteDayNow();
  // On day 2 the table is used only when the start number is 2; days 1, 6, 13 and 29 do not depend
  // on that number.
  if (day != 2 || dailyStart == 2) Reach(kRetention, day);
}

void Milestones::CountFirstOpen(const std::string& pictureId, ViewType location) const {
  const int count = Utils::ADDAndSave_GameStartTimes(kFirstOpensKey);
  // The open is already saved by now, so it counts even when nothing is reported.
  if (!_days.read()) return;
  const ReportParams picture{{"pic_id", pictureId}};

  if (count == 1) _report.Firebase("first_pic_open", picture);
  if (count == 2) _report.Firebase("second_pic_open", picture);
  if (count == 1 && _days.within24h()) {
    if (location == ViewType::DailyView) {
      _report.Firebase("fist_pic_open_from_daily_tab", picture);
      _report.Triple("firstday_click_daily_1pic");
    } else if (location == ViewType::LibraryView) {
      _report.Firebase("fist_pic_open_from_library_tab", picture);
    }
  }
  if (count <= kNamedPictures) {
    _report.Thinking(fmt::format("cumulate_{}pic_open", count), {{"id", pictureId}});
  }
}

void Milestones::CountPictureStart() {
  // The count is raised before the lookup, since a mark stands for the new value, and it is stored
  // even if Reach sends nothing.
  Reach(kPictureStarts, _gameStartCounter.Increase());
  _gameStartCounter.Store();
}

// The reports go out in a fixed order. The third picture within 24 hours sends, among others,
// "pic_finish_count_3", then "cumulate_3pic_finish" with the picture's id, then
// "24h_complete_3pic" and "firstday_finish_3pic".
void Milestones::CountFinishedPicture(const std::string& pictureId) {
  const int count = _gameCompleteCounter.Increase();
  Reach(kFinishedPicturesBefore, count);
  // This report does not pass through Reach, so it needs its own check of the day clock.
  if (count <= kNamedPictures && _days.read()) {
    _report.Thinking(fmt::format("cumulate_{}pic_finish", count), {{"id", pictureId}});
  }
  Reach(kFinishedPicturesAfter, count);
  _gameCompleteCounter.Store();
}

void Milestones::CountItemUse() {
  Reach(kItemUses, _gameItemUseCounter.Increase());
  _gameItemUseCounter.Store();
}

void Milestones::CountPaidVideo() { Reach(kPaidVideos, _rewardedStartCounter.Increase()); }

void Milestones::CountClosedVideo() { Reach(kClosedVideos, _rewardedCompleteCounter.Increase()); }

void Milestones::CountClosedInterstitial() {
  Reach(kClosedInterstitials, _interstitialCompleteCounter.Increase());
}

void Milestones::StoreAdCounters() {
  _interstitialCompleteCounter.Store();
  _rewardedCompleteCounter.Store();
  _rewardedStartCounter.Store();
}

void Milestones::CountShare(const std::string& newUserReport, const std::string& pictureId) {
  ++_shareCounter;
  if (_shareCounter == 1 && _days.newUser()) {
    _report.Firebase(newUserReport, {{"pic_id", pictureId}});
  }
}

// Does not raise the count: a second call before the next share would look up the same number and
// could send the report again.
void Milestones::ReportShareMilestone() const { Reach(kShares, _shareCounter); }

// The count starts from 0 in each run, so a later run within the 24 hours sends the report again
// at its first favourite.
void Milestones::CountFavourite() { Reach(kFavourites, ++_favouriteCounter); }

void Milestones::CountReplay() { Reach(kReplays, ++_showReviewCounter); }

}  // namespace tessaly::tracking
