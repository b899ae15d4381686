/*
 * Reads the installation's age and source from the preferences on each call and keeps no copy, so
 * the audience test follows whatever is stored at that moment.
 */
#include "frame/boot/installation.h"

#include "engine/core/log.h"
#include "frame/util/utils.h"
#include "platform/platform.h"

namespace tessaly::inline frame {
namespace {

constexpr char kMediaSourceKey[] = "media_source";
constexpr char kOrganic[] = "Organic";

}  // namespace

int Installation::GetAbsoluteDay() {
  // The fallback is the present moment, so a missing day counts as today without being written.
  const DateTime dayOne = Utils::StringToDateTime(
      platform::Prefs().GetString(kDayOneKey, Utils::DateTimeNowToString()));
  const auto days = static_cast<float>(Utils::DaysBetween(dayOne, Time::localNow()));
  Log::Info("【绝对天数】：{}", days);
  return FloorToInt(days);
}

std::string Installation::media_source() {
  return platform::Prefs().GetString(kMediaSourceKey, kOrganic);
}

void Installation::SetMedia_source(const std::string& source) {
  Log::Info("【MediaSource】{}", source);
  if (!platform::Prefs().HasKey(kMediaSourceKey))
    // Where the installation came from: a stored source wins once an unread store is read.
    platform::Prefs().SetString(kMediaSourceKey, source, platform::KeyKind::Identifier);
}

// For an install on the 1st the count is 0 that day and 1 on the 2nd, so this can first hold on
// the 3rd.
bool Installation::show_TypeB() { return media_source() != kOrganic && GetAbsoluteDay() > 1; }

}  // namespace tessaly::inline frame
