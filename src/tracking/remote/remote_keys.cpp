/*
 * Ties remote keys to their default texts and, for most of them, to a step that brings the value
 * into GlobalConfig, all in one table. RemoteDefaults turns the table into the map of defaults,
 * and ApplyRemoteValues runs the steps from the top down. Many steps are instances of a few
 * templates that take the member to fill as a template argument, so they all fit one plain
 * function pointer type.
 */
#include "tracking/remote/remote_keys.h"

#include "tracking/remote/remote_values.h"

namespace tessaly::tracking {
namespace {

using Config = GlobalConfig;

int Int(const std::string& key) { return RemoteConfig_GetValue<int>(key); }

// The ways in which a key's value reaches the configuration.

template <int Config::* Member>
void Number(Config& config, const std::string& key) {
  config.*Member = Int(key);
}

// Any value but OnValue means false, so a 2 does not switch anything on by default. With OnValue 0
// the sense is reversed: "color_back_cd_open" at 0 makes quitLevelForceRequestInterstitial true.
template <bool Config::* Member, int OnValue = 1>
void Switch(Config& config, const std::string& key) {
  config.*Member = Int(key) == OnValue;
}

// For settings that take their value through a setter instead of a plain assignment.
template <void (Config::*Setter)(int)>
void StoredNumber(Config& config, const std::string& key) {
  (config.*Setter)(Int(key));
}

template <auto Member>
void Record(Config& config, const std::string& key) {
  // The decltype of this expression is a reference, which is stripped so that the JSON is parsed
  // into the member's own type.
  config.*Member = RemoteConfig_ParseJson<std::remove_reference_t<decltype(config.*Member)>>(key);
}

/// Takes two keys; this is the first one's.
void NewbieProtection(Config& config, const std::string& key) {
  // "newuser_safe_pic" is read below by name, and its own row has no step. Renaming that key means
  // changing both places, or its default no longer belongs to the key that is read here.
  const int seconds = Int(key);
  const int pictures = Int("newuser_safe_pic");
  config.newbieProtected = Config::NewbieProtected(seconds, pictures);
}

// These two ask nothing: a fetch always sets the same.

void AlwaysApplyRewards(Config& config, const std::string&) { config.rewardAutoApply = true; }

// Its row has an empty key, so it puts no default into the map, and the key passed in is not used.
void ResetRedDots(Config& config, const std::string&) {
  config.SetRemote_CollectionReddotShow(0);
  config.SetRemote_DailyReddotShow(1);
}

// A row may lack either half: without a key it gives no default, and without a step, as for
// "loading_separate_open", its value is not applied here.
struct RemoteKey {
  /// Empty for a step that has none.
  std::string_view key;
  /// Some are reported as they stand, blanks included.
  std::string_view defaultText;
  void (*apply)(Config&, const std::string& key) = nullptr;
};

/// In the order in which they are applied.
constexpr RemoteKey kRemoteKeys[] = {
    {"interstitial_cd", "60", Number<&Config::interstitialCD>},
    {"color_back_cd_open", "0", Switch<&Config::quitLevelForceRequestInterstitial, 0>},
    {"sleep_screen_open", "1", Switch<&Config::resumeGameWillRequestInterstitial>},
    {"sleep_screen_time", "60", Number<&Config::resumeGameRequestInterstitialTriggerTimeThreshold>},
    {"daily_first_pic_interstitial_open", "0", Switch<&Config::dailyUnlockWillRequestInterstitial>},
    {"prop_auto_use", "1", AlwaysApplyRewards},
    {"new_user_hint_count", "2", Number<&Config::defaultAutoFindCount>},
    {"new_user_bucket_count", "2", Number<&Config::defaultAutoFillCount>},
    {"color_back_interstitial_open", "1", Number<&Config::is_quitcolor_open>},
    {"color_enter_interstitial_open", "1", Number<&Config::is_entercolor_open>},
    {"blub_ani", "15", Number<&Config::Twinkle_Animation_Start_Bulb>},
    {"blub_time", "3", Number<&Config::Twinkle_Animation_Times_Bulb>},
    {"blub_scene", "1", Number<&Config::Twinkle_Animation_Happen_Bulb>},
    {"pop_show", "1", Switch<&Config::remote_TaskShow>},
    {"sub_popup_layout", "1", Number<&Config::remote_StorePremiumUI>},
    {"sub_popup_combo", "1", Number<&Config::remote_PremiumCombo>},
    {"loading_separate_open_android", "1", Switch<&Config::CloudCtrl_ShardOpen>},
    {"loading_separate_open_ios", "1"},
    {"loading_separate_open", "1"},
    {"pic_favorite", "1", Switch<&Config::CloudCtrl_PicFavorite>},
    {"blub_time_limit", "2", Number<&Config::CloudCtrl_Twinkle_Animation_Limit_Bulb>},
    {"", "", ResetRedDots},
    {"open_foryou_day", "4", StoredNumber<&Config::SetRemote_FirstOpenForyouDays>},
    {"newuser_safe_time", "180", NewbieProtection},
    {"newuser_safe_pic", "2"},
    {"scoring_guide",
     R"({"open": 1,"first_way": "finish","first_time": 4,"less5": 1,"next_way":"day",)"
     R"("next_time":2})",
     Record<&Config::remote_ScoringGuide>},
    {"finish_view_layout", R"({"open": 1,"way": 1,"location": 1} )",
     Record<&Config::remote_FinishCount>},
    {"paint_effect_open", R"({"open": 1,"color_open": 0,"brush_open": 1,"shock_open": 1} )",
     Record<&Config::remote_ColoringEffect>},
    {"hint2_show", R"({"way": 2,"wait_time": 8,"show_time": 60,"limit_time": 5,"pattern":1} )",
     Record<&Config::remote_DoubleHintState>},
    {"store_guide",
     R"({"premuim_open":1,"beginner_open":1,"premuim_first_time":3,"beginner_first_time":2,)"
     R"("premuim_next_day":3,"beginner_next_day":2,"premuim_next_time":3,"beginner_next_time":2})",
     Record<&Config::remote_IAPGuide>},
    {"gift_box_trigger", R"({"open":1,"region":1,"rate":60,"first_pics":3})",
     Record<&Config::remote_GiftShow>},
    {"store_icon_show", R"({"open":1,"page":23})", Record<&Config::remote_IAPIconShow>},
    {"keep_color_show", R"({"open": 1, "rate": 5})", Record<&Config::remote_Retain>},
    {"default_highlight", R"({"pattern": 1,"color": "#FFFFFF","backcolor":"#FFFFFF","size":100})",
     Record<&Config::remote_DefaultHighlight>},
    {"pic_test_place", R"({"testplace1":7,"testplace2": 8})",
     Record<&Config::remote_WhichTestPlace>},
    {"recommend_num", "4", StoredNumber<&Config::SetRemote_RecommendNum>},
};

}  // namespace

// The texts are copied into the map. Should two rows name the same key, emplace keeps the first
// text, while ApplyRemoteValues would still run both steps.
std::map<std::string, std::string> RemoteDefaults() {
  std::map<std::string, std::string> defaults;
  for (const RemoteKey& row : kRemoteKeys) {
    if (!row.key.empty()) defaults.emplace(row.key, row.defaultText);
  }
  return defaults;
}

// If a step throws, the rows above it have already changed the configuration and those below it
// are not applied.
void ApplyRemoteValues(GlobalConfig& config) {
  for (const RemoteKey& row : kRemoteKeys) {
    if (row.apply) row.apply(config, std::string(row.key));
  }
}

}  // namespace tessaly::tracking
