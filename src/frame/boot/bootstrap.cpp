/*
 * Tracks the progress of start-up and the player's login days. The preferences hold the first date
 * of a streak and the date of the last login. The notify methods compare these with today, so they
 * must run before SaveLoginDate, which makes the last login today and thereby hides a new day or a
 * gap.
 */
#include "frame/boot/bootstrap.h"

#include "frame/boot/app_facts.h"
#include "frame/events/global_event_service.h"
#include "frame/framework.h"
#include "frame/util/utils.h"
#include "platform/platform.h"

namespace tessaly::inline frame {
namespace {

constexpr char kFirstLoginKey[] = "FIRST_LOGIN_DATE";
constexpr char kLastLoginKey[] = "LAST_LOGIN_DATE";
constexpr char kLastPaintingKey[] = "LAST_ENTERPAINTING_DATE";

struct Progress {
  TaskSource<> frameworkReady;
  InitializationState initState;
  AppStart appStart;
  Stopwatch bootTimer;
};

int DaysSinceLogin(const std::string& key) {
  // Read first: a missing date stands for now, and must not come out later than now.
  const DateTime login = Utils::GetDateFromPreference(key, /*includeDayOne=*/false);
  return Utils::WholeDaysBetween(login, Time::localNow());
}

}  // namespace

Task<> Bootstrap::frameworkReady() { return PerRun<Progress>().frameworkReady.task(); }
AppStart& Bootstrap::appStart() { return PerRun<Progress>().appStart; }
Stopwatch& Bootstrap::bootTimer() { return PerRun<Progress>().bootTimer; }
InitializationState& Bootstrap::initState() { return PerRun<Progress>().initState; }

void Bootstrap::CreateFramework() {
  Framework::ServiceContainer();
  Framework::globalConfig();
  // Comes last, so that whoever waits for frameworkReady resumes after both calls above.
  PerRun<Progress>().frameworkReady.Complete();
}

void Bootstrap::NotifyDailyStartup() {
  if (Utils::IsToday(Utils::GetDateFromPreference(kLastLoginKey, /*includeDayOne=*/false))) return;
  Fire(DailyStartup{});
  AppFacts::SetIsDailyGameSetup(true);
}

void Bootstrap::NotifyContinuousLogin() {
  const int days = CheckContinuousLoginDay();
  if (days < 0) {
    Fire(ConsecutiveStartupInterrupted{});
  } else {
    // The first day counts as 1: two days after the first login, this sends 3.
    Fire(ConsecutiveStartup{.dayCount = days + 1});
  }
}

void Bootstrap::SaveLoginDate() {
  // Starts a new streak. The gap is checked before the last login is overwritten below, or it
  // would never be seen.
  if (CheckContinuousLoginDay() < 0 || !platform::Prefs().HasKey(kFirstLoginKey)) {
    Utils::SaveCurrentDateToPreference(kFirstLoginKey);
  }
  Utils::SaveCurrentDateToPreference(kLastLoginKey);
}

int Bootstrap::CheckContinuousLoginDay() {
  // One day since the last login keeps the streak, and two give -1. Otherwise the result is the
  // days since its first login, 0 on the first day.
  return DaysSinceLogin(kLastLoginKey) > 1 ? -1 : DaysSinceLogin(kFirstLoginKey);
}

// Asking uses up the answer: the first call of a day saves the date and returns true, and later
// calls that day return false.
bool Bootstrap::GetIsPaintingNewDay() {
  const DateTime lastPainted =
      Utils::GetDateFromPreference(kLastPaintingKey, /*includeDayOne=*/true);
  if (Utils::IsToday(lastPainted)) return false;
  Utils::SaveCurrentDateToPreference(kLastPaintingKey);
  return true;
}

}  // namespace tessaly::inline frame
