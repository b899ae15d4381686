/*
 * Passes events and user properties to Firebase Analytics. The `sendEvent` overloads differ in the
 * parameters they take and in the log text they build; all of them end in `Send`, which checks the
 * values, tracks the event and then logs it, inside `GuardFirebase`. `GetEnum` stands apart from
 * this path and looks words up in a fixed table.
 */
#include "tracking/sinks/google_sdk_wrapper.h"

#include <algorithm>

#include "frame/boot/bootstrap.h"
#include "platform/services/outside_services.h"
#include "tracking/sinks/firebase_guard.h"

namespace tessaly::tracking {
namespace {

// One word and its report number. Numbers are unique only within a group of the table:
// `Login_gift` and `load_succeeded` are both 1, so a number alone does not lead back to its word.
// Words must be unique across the whole table, because the search stops at the first match.
struct Code {
  std::string_view word;
  int number;
};

// clang-format off
constexpr Code kEnumMap[] = {
    // Reward sources
    {"Login_gift", 1}, {"Welcome_Back", 2}, {"daily_free", 3}, {"addstar", 4}, {"pics", 5},
    {"1hint", 6}, {"2hint", 7}, {"1oil", 8}, {"autocolor", 9}, {"endcolor_coin", 10},
    {"removewatermark", 11}, {"ngift", 12},
    // Load result
    {"load_succeeded", 1}, {"load_failed", 2},
    // Ad availability
    {"ad_available", 1}, {"ad_unavailable", 2},
    // Collection entry
    {"entercollection", 1}, {"bannercollection", 2},
    // Interstitial places
    {"quitcolor", 2}, {"enterpics", 3}, {"backgroundwake", 4}, {"entershare", 6},
    // Banner places
    {"loading", 1}, {"coloring", 2}, {"result", 3},
    // Network
    {"5g", 1}, {"4g", 2}, {"3g", 3}, {"wifi", 4}, {"other", 5}, {"no_signal", 6},
    // Unlock kinds
    {"normal", 1}, {"rewarded_lock", 2}, {"star_lock", 3},
    // Subscription plans
    {"subscribe_weekend", 1}, {"subscribe_month", 2}, {"subscribe_year", 3},
    // Purchase views
    {"shop_view", 1}, {"subscribe_view", 2},
    // Shop goods
    {"stars_100", 1}, {"stars_500", 2}, {"stars_1000", 3}, {"pic_5", 4}, {"pic_10", 5},
    {"pic_20", 6}, {"ads_remove", 7}, {"10hints", 8}, {"20hints", 9}, {"50hints", 10},
    {"10oil_buckets", 11}, {"20oil_buckets", 12}, {"50oil_buckets", 13}, {"beginner_pack", 14},
    {"gold_pack", 15},
    // Promotions
    {"promotion_beginner_pack", 1}, {"promotion_gold_pack", 2}, {"promotion_vip", 3},
    {"promotion_remove_ads", 4},
    // Offer places
    {"on_sale", 1}, {"in_game", 2}, {"add_star", 3}, {"out_of_star", 4},
    // Titles
    {"Coloring Fan", 1}, {"Coloring Magician", 2}, {"Coloring Expert", 3}, {"Coloring Master", 4},
    {"Always In Mind", 5}, {"Keep Coloring", 6}, {"Welcome Back", 7}, {"Hi Friends", 8},
    {"Happy Coloring", 9}, {"Enjoy Together", 10}, {"Good Hunter", 11}, {"Easy Life", 12},
    {"Real Painter", 13}, {"Colorful Life", 14},
};
// clang-format on

platform::ReportSink& Firebase() { return *platform::OutsideServices::Get().firebaseAnalytics; }

// `echo` is the text that follows the event's name in the log; it has no effect on what is sent.
void Send(const std::string& eventName, const platform::ReportParams& parameters,
          std::string_view echo) {
  GuardFirebase([&] {
    // All values are checked before anything is tracked, so an event is sent whole or not at all.
    for (const auto& [name, value] : parameters) {
      if (value.plain()) continue;
      Log::Info("{}", std::holds_alternative<bool>(value) ? "bool" : "JsonText");
      // Leaves only the lambda: `GuardFirebase` catches it and logs a warning, and the caller
      // carries on.
      throw std::invalid_argument("Firebase does not take the type of " + name);
    }
    Firebase().Track(eventName, parameters);
    // Comes after `Track`, so this line in the log means that the call returned without throwing.
    Log::Info("【F-Log】{}{}", eventName, echo);
  });
}

}  // namespace

// There is nothing to wait for, so both times are taken one right after the other. This is not a
// coroutine: its body runs at the call, not when the task is awaited.
Task<> GoogleSDKWrapper::Init() {
  Bootstrap::appStart().GoogleSDKStartInitTime = Bootstrap::bootTimer().elapsedMilliseconds();
  Bootstrap::appStart().GoogleSDKFinishInitTime = Bootstrap::bootTimer().elapsedMilliseconds();
  return {};
}

void GoogleSDKWrapper::sendEvent(const std::string& eventName) { Send(eventName, {}, ""); }

// Wraps the pair in a list of one. The name "id" with the value "7" is echoed as ", id, 7".
void GoogleSDKWrapper::sendEvent(const std::string& eventName, const std::string& paramName,
                                 const platform::ReportValue& paramValue) {
  Send(eventName, {{paramName, paramValue}},
       fmt::format(", {}, {}", paramName, paramValue.ToText()));
}

void GoogleSDKWrapper::sendEvent(const std::string& eventName,
                                 const platform::ReportParams& parameters) {
  std::string entries;
  // Each entry ends in a comma and a blank, the last one too, so the log shows " : {id:7, time:3,
  // }".
  for (const auto& [name, value] : parameters) entries += name + ":" + value.ToText() + ", ";
  Send(eventName, parameters, " : {" + entries + "}");
}

// Runs outside `GuardFirebase`, so an exception from the service reaches the caller, unlike in
// `sendEvent`.
void GoogleSDKWrapper::SetUserProperty(const std::string& key, const std::string& value) {
  Firebase().SetUserProperty(key, value);
}

// The match is exact, including case: "pic_10" gives 5 and "Pic_10" gives -1. No word in the table
// has a negative number, so -1 is unambiguous.
int GoogleSDKWrapper::GetEnum(std::string_view key) {
  const Code* code = std::ranges::find(kEnumMap, key, &Code::word);
  return code == std::end(kEnumMap) ? -1 : code->number;
}

}  // namespace tessaly::tracking
