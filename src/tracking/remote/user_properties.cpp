/*
 * Describes the player to Firebase Analytics as a set of user properties, drawn from the applied
 * configuration, the raw remote values, the stored preferences and the device. The whole list is
 * built before the first property goes out, so a remote value that throws leaves nothing half
 * sent. A flag kept for the run is set once the last property has been sent, and
 * `RenewUserProperties` does nothing until then.
 */
#include "tracking/remote/user_properties.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "frame/boot/installation.h"
#include "frame/util/utils.h"
#include "platform/platform.h"
#include "platform/services/outside_services.h"
#include "tracking/analytics/day_clock.h"
#include "tracking/analytics/report_texts.h"
#include "tracking/remote/remote_values.h"

namespace tessaly::tracking {
namespace {

using platform::Prefs;

constexpr char kSplatterKey[] = "splatter_on";

/// Whether the player has been described in this run.
struct UserPropertiesOfRun {
  bool described = false;
};

int Int(const std::string& key) { return RemoteConfig_GetValue<int>(key); }

std::string Text(const std::string& key) { return RemoteConfig_GetValue<std::string>(key); }

// Packs several numbers into one property: 1, 0 and 3 become "[1,0,3]". Position is the only label
// that a number has, so reordering or inserting one changes what existing reports mean.
std::string List(std::initializer_list<int> numbers) {
  return fmt::format("[{}]", fmt::join(numbers, ","));
}

/// Counts the day itself as 1.
int DayNumberSince(DateTime day) { return FloorToInt(DayClock::DaysSince(day) + 1); }

/// The player's own choice, if there is one.
int GetShardOpen(const GlobalConfig& config) {
  // Asks for the key first, because a stored 0 is a choice too and must not fall back to the
  // remote value.
  if (!Prefs().HasKey(kSplatterKey)) return config.remote_ColoringEffect.shock_open;
  return Prefs().GetInt(kSplatterKey) > 0 ? 1 : 0;
}

}  // namespace

void SetUserProperties(const GlobalConfig& config) {
  const Remote_IAPGuide& guide = config.remote_IAPGuide;
  const Remote_DoubleHintState& hints = config.remote_DoubleHintState;

  // `Text` and `Int` throw for a missing or malformed key, which ends the call here with nothing
  // sent. The auto-apply property is 1 for on and 2 for off, not 0. The first open time falls back
  // to the present moment while no first day is stored.
  const platform::ReportParams properties{
      {"Props_Reward_Auto_Apply", config.rewardAutoApply ? 1 : 2},
      {"new_user_hint_count", config.defaultAutoFindCount},
      {"new_user_bucket_count", config.defaultAutoFillCount},
      {"scoring_guide", Text("scoring_guide")},
      {"pic_favorite", Int("pic_favorite")},
      {"paint_effect_open", Text("paint_effect_open")},
      {"loading_separate_open", GetShardOpen(config)},
      {"gift_box_trigger", Text("gift_box_trigger")},
      {"store_icon_show", Text("store_icon_show")},
      {"pop_show", Int("pop_show")},
      {"first_open_time",
       Prefs().GetString(Installation::kDayOneKey, Utils::DateTimeNowToString())},
      {"ram", MemoryText()},
      {"display_size", ResolutionText()},
      {"interstitial_time", List({config.interstitialCD})},
      {"interstitial_open", List({config.is_entercolor_open, config.is_quitcolor_open,
                                  config.enterCollectionWillRequestInterstitial,
                                  config.dailyUnlockWillRequestInterstitial})},
      {"new_user_safe", List({Int("newuser_safe_time"), Int("newuser_safe_pic")})},
      {"relative_time", DayNumberSince(DayClock::StoredLastDay())},
      {"absolute_time", DayNumberSince(DayClock::StoredFirstDay())},
      {"store_guide",
       List({guide.premuim_open, guide.beginner_open, guide.premuim_first_time,
             guide.beginner_first_time, guide.premuim_next_day, guide.beginner_next_day,
             guide.premuim_next_time, guide.beginner_next_time})},
      {"keep_color_show", Text("keep_color_show")},
      {"store_type", List({config.remote_StorePremiumUI, config.remote_PremiumCombo})},
      {"hint2_show",
       List({hints.way, hints.wait_time, hints.show_time, hints.limit_time, hints.pattern})},
  };
  // User properties are texts in Firebase, so numbers are converted on the way out.
  for (const auto& [name, value] : properties) {
    platform::OutsideServices::Get().firebaseAnalytics->SetUserProperty(name, value.ToText());
  }
  // Comes last, so that a first description that throws does not count as done.
  PerRun<UserPropertiesOfRun>().described = true;
}

void RenewUserProperties(const GlobalConfig& config) {
  // Sends the whole list again, not just the day numbers, so remote values are read afresh and can
  // throw here as well.
  if (PerRun<UserPropertiesOfRun>().described) SetUserProperties(config);
}

}  // namespace tessaly::tracking
