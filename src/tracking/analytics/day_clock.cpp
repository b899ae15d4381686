/*
 * Works out the installation's age in whole days and hours from the dates in the preference store,
 * then records this start there. The constructor and ReadStored both take the numbers first and
 * store today afterwards, because storing replaces the very date that the relative day is counted
 * from. Until the store can be read, this code writes nothing to it.
 */
#include "tracking/analytics/day_clock.h"

#include "frame/boot/installation.h"
#include "frame/config/global_config.h"
#include "frame/util/utils.h"
#include "platform/platform.h"

namespace tessaly::tracking {
namespace {

using platform::KeyKind;
using platform::Prefs;

constexpr char kNewUserKey[] = "NEW_USER";
constexpr char kDayOneTimeKey[] = "LOG_SERVICE_DAY_ONE_TIME";
constexpr char kLastDayKey[] = "LOG_SERVICE_DAY_LAST";

DateTime StoredDay(std::string_view key) {
  return Utils::StringToDateTime(Prefs().GetString(key, Utils::DateTimeNowToString()));
}

int WholeHoursSince(DateTime day) {
  // Rounds down, so 24 hours and 59 minutes count as 24 and still pass within24h.
  return static_cast<int>(std::chrono::floor<std::chrono::hours>(Time::localNow() - day).count());
}

}  // namespace

DateTime DayClock::StoredFirstDay() { return StoredDay(Installation::kDayOneKey); }

DateTime DayClock::StoredLastDay() { return StoredDay(kLastDayKey); }

float DayClock::DaysSince(DateTime day) {
  return static_cast<float>(Utils::DaysBetween(day, Time::localNow()));
}

DayClock::DayClock() {
  _read = Prefs().IsRead();
  // Must come before StoreStart, which sets this key to 1 for a new user. A store that can't be
  // read leaves the flag false.
  _newUser = _read && Prefs().GetInt(kNewUserKey) == 0;
  Read();
  if (_read) StoreStart();
}

void DayClock::ReadStored() {
  // Once a read has succeeded, further calls do nothing, so the numbers stay those of the start.
  if (_read || !Prefs().IsRead()) return;
  _read = true;
  Read();
  StoreStart();
}

void DayClock::Read() {
  _firstDay = StoredFirstDay();
  _relativeDay = FloorToInt(DaysSince(StoredLastDay()));
  _absoluteDay = AbsoluteDayNow();
  _absoluteHours = WholeHoursSince(_firstDay);
}

int DayClock::AbsoluteDayNow() const { return FloorToInt(DaysSince(_firstDay)); }

void DayClock::StoreStart() const {
  const std::string today = Utils::DateTimeNowToString();
  Prefs().SetString(kLastDayKey, today);
  if (!Prefs().HasKey(Installation::kDayOneKey)) {
    // The day of the install is the first one stored, whatever a later run believed.
    Prefs().SetString(Installation::kDayOneKey, today, KeyKind::Identifier);
    Prefs().SetString(kDayOneTimeKey, Utils::DateTimeNowToString_Time(), KeyKind::Identifier);
    Prefs().SetInt(GlobalConfig::kUseNewWatchButtonKey, 1);
  }
  if (_newUser) Prefs().SetInt(kNewUserKey, 1);
}

}  // namespace tessaly::tracking
