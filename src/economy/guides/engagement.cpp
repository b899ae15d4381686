/*
 * Keeps the counts of play and the marks of both guides in the preferences, and queues a prompt
 * when the rule of a guide is met. A guide compares a running sum with a stored threshold mark or
 * a stored day, so a caller has to add to the sums before it asks the guide. The remote
 * configuration supplies the switches and the limits. Only the count of card taps lives outside
 * the preferences, for the length of the run.
 */
#include "economy/guides/engagement.h"

#include <fmt/core.h>

#include "economy/privileges/privilege_service.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/global_event_service.h"
#include "frame/framework.h"
#include "frame/util/utils.h"
#include "platform/platform.h"

namespace tessaly::economy {
namespace {

using platform::Prefs;

// Holds nothing but the key, so the counts below can be constants while each call goes to the
// preferences.
struct StoredCount {
  std::string_view key;

  int Get() const { return Prefs().GetInt(key); }
  void Add(int amount) const { Prefs().AddInt(key, amount); }
  /// For a count that begins again, or a mark that notes where another count stood.
  void Set(int count) const { Prefs().SetInt(key, count); }
};

struct StoredFlag {
  std::string_view key;
  // What the flag reads as before it is first stored. The two `first` flags start as true this
  // way, without anything being written.
  bool fallback;

  bool Get() const { return Prefs().GetInt(key, fallback ? 1 : 0) == 1; }
  void Set(bool value) const { Prefs().SetInt(key, value ? 1 : 0); }
};

/// A day, which counts from its midnight. One that is missing or unreadable counts as now.
struct StoredDay {
  std::string_view key;

  double DaysSince() const {
    return Utils::DaysBetween(Utils::StringToDateTime(Prefs().GetString(key)), Time::localNow());
  }
  void SetToToday() const { Prefs().SetString(key, Utils::DateTimeNowToString()); }
};

constexpr StoredCount kPaintToday{"user_PaintToday_Count"};
constexpr std::string_view kPaintTodayDateKey = "user_last_play_date";
constexpr StoredCount kPaintSum{"user_PaintSum_Count"};
constexpr StoredCount kEnterSum{"user_EnterSum_Count"};
constexpr StoredCount kPieceSum{"user_PieceSum_Count"};
constexpr StoredCount kLevelPieces{"currentLevelPieces"};
constexpr StoredCount kGameTime{"USER_GAMETIME"};

// Each guide has a rule for its first prompt, and marks from which it measures the later ones.
constexpr StoredFlag kRated{"scoreguide_five", false};
constexpr StoredFlag kScoreFirst{"scoreguide_first", true};
constexpr StoredCount kScoreLastEnter{"scoreguide_lastEnter"};
constexpr StoredCount kScoreLastPaint{"scoreguide_lastPaint"};
constexpr StoredDay kScoreLastDate{"scoreguide_lastDate"};

constexpr StoredFlag kPremiumFirst{"premium_first", true};
constexpr StoredCount kPremiumLastPaint{"premium_lastPaint"};
constexpr StoredDay kPremiumLastDate{"premium_lastDate"};

constexpr std::string_view kDayWay = "day";

struct CardTaps {
  int today = 0;
};

// The local day with padded numbers, so the 5th of March ends in 03:05. It is only compared for
// equality, so a clock set back to an earlier day also starts a new count.
std::string PaintTodayDate() {
  const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(Time::localNow()));
  return fmt::format("{:04}:{:02}:{:02}", static_cast<int>(day.year()),
                     static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
}

void Queue(NotificationType type) { Fire(PushNotification{.notificationType = type}); }

void TryFirstRatingPrompt(const Remote_ScoringGuide& guide, std::string_view trigger) {
  const StoredCount& count = trigger == Engagement::kEnter ? kEnterSum : kPaintSum;
  // The limit itself is enough: with `first_time` at 3, the third picture brings the prompt.
  if (guide.first_way != trigger || count.Get() < guide.first_time) return;

  Queue(NotificationType::RatingStar);
  // Both counts and the day are marked, whichever trigger led here, because the later rule may
  // measure from any of the three.
  kScoreLastEnter.Set(kEnterSum.Get());
  kScoreLastPaint.Set(kPaintSum.Get());
  kScoreFirst.Set(false);
  kScoreLastDate.SetToToday();
}

void TryLaterRatingPrompt(const Remote_ScoringGuide& guide, std::string_view trigger) {
  const bool entered = trigger == Engagement::kEnter;
  if (guide.next_way == trigger) {
    const int count = (entered ? kEnterSum : kPaintSum).Get();
    const StoredCount& mark = entered ? kScoreLastEnter : kScoreLastPaint;
    // Measured from the last prompt: with a mark of 3 and `next_time` at 5, the next one comes at
    // 8. Until then the mark stays where it is.
    if (count - mark.Get() < guide.next_time) return;
    Queue(NotificationType::RatingStar);
    // Only the mark that was measured moves, and it moves to the count that was compared.
    mark.Set(count);
  } else if (guide.next_way == kDayWay && !entered) {
    // Reached only when a picture is finished, so under the rule by days entering one does not
    // prompt.
    if (kScoreLastDate.DaysSince() < guide.next_time) return;
    Queue(NotificationType::RatingStar);
    kScoreLastDate.SetToToday();
  }
}

}  // namespace

int Engagement::user_PaintToday_Count() {
  // The count begins again on a new day. It is kept with its day, so that a store read late
  // counts what the run did today under today, and what it held before under its own day.
  if (const std::string today = PaintTodayDate(); Prefs().GetString(kPaintTodayDateKey) != today) {
    // Adding 0 moves the count to the new day without counting a picture.
    Prefs().AddIntOfDay(kPaintToday.key, 0, kPaintTodayDateKey, today);
  }
  return kPaintToday.Get();
}

void Engagement::AddUser_PaintToday_Count(int count) {
  // The day goes along with the amount, so the caller need not read the count first on a new day.
  Prefs().AddIntOfDay(kPaintToday.key, count, kPaintTodayDateKey, PaintTodayDate());
}

int Engagement::user_PaintSum_Count() { return kPaintSum.Get(); }
void Engagement::AddUser_PaintSum_Count(int count) { kPaintSum.Add(count); }

int Engagement::user_EnterSum_Count() { return kEnterSum.Get(); }
void Engagement::AddUser_EnterSum_Count(int count) { kEnterSum.Add(count); }

int Engagement::user_PieceSum_Count() { return kPieceSum.Get(); }
void Engagement::AddUser_PieceSum_Count(int count) { kPieceSum.Add(count); }

int Engagement::currentLevelPieces() { return kLevelPieces.Get(); }
void Engagement::SetCurrentLevelPieces(int count) { kLevelPieces.Set(count); }

int Engagement::user_GameTime_Sum() { return kGameTime.Get(); }
void Engagement::AddUser_GameTime_Sum(int seconds) { kGameTime.Add(seconds); }

int Engagement::user_EnterSum_Today() { return PerRun<CardTaps>().today; }

void Engagement::ADDEnterSumToday() {
  int& today = PerRun<CardTaps>().today;
  // The tap being counted is included, so a new day begins at 1.
  today = Bootstrap::GetIsPaintingNewDay() ? 1 : today + 1;
}

bool Engagement::scoreguide_five() { return kRated.Get(); }
void Engagement::SetScoreguide_five(bool rated) { kRated.Set(rated); }

void Engagement::TryShowScoreGuide(std::string_view trigger) {
  const Remote_ScoringGuide& guide = Framework::globalConfig().remote_ScoringGuide;
  if (trigger != kEnter && trigger != kFinish) return;
  // Unread, the store shows every player as new: no prompt, and no mark written over the stored.
  if (guide.open != 1 || !Prefs().IsRead() || scoreguide_five()) return;

  // The flag turns false only once a first prompt has been queued. Until then the first rule
  // applies, whatever `next_way` says.
  if (kScoreFirst.Get()) {
    TryFirstRatingPrompt(guide, trigger);
  } else {
    TryLaterRatingPrompt(guide, trigger);
  }
}

void Engagement::TryShowPurchaseGuide() {
  const Remote_IAPGuide& guide = Framework::globalConfig().remote_IAPGuide;
  // Premium players leave here, before any mark is touched.
  if (guide.premuim_open != 1 || !Prefs().IsRead() || IsVip()) return;

  const int finishedSinceMark = kPaintSum.Get() - kPremiumLastPaint.Get();
  if (kPremiumFirst.Get()) {
    // Returns without moving the mark, so that finished pictures add up until the first offer is
    // due.
    if (finishedSinceMark < guide.premuim_first_time) return;
    Queue(NotificationType::PremiumGuide);
    kPremiumFirst.Set(false);
    kPremiumLastDate.SetToToday();
  } else if (kPremiumLastDate.DaysSince() >= guide.premuim_next_day) {
    if (finishedSinceMark >= guide.premuim_next_time) Queue(NotificationType::PremiumGuide);
    kPremiumLastDate.SetToToday();
  }
  kPremiumLastPaint.Set(kPaintSum.Get());
}

}  // namespace tessaly::economy
