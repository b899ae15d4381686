/*
 * Starts ThinkingData, passes events to it and ties attribution to the same player id. `Init`
 * stores that id, and `RenewDistinctId` later compares against it to see whether attribution must
 * be told again.
 */
#include "tracking/sinks/thinking_sdk_wrapper.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/services/outside_services.h"
#include "tracking/attribution/apps_flyer_object_script.h"

namespace tessaly::tracking {
namespace {

using Sdk = platform::ThinkingDataSdk;

Sdk& ThinkingData() { return *platform::OutsideServices::Get().thinkingData; }

}  // namespace

Task<> ThinkingSDKWrapper::Init() {
  const auto& settings = platform::CurrentSettings().thinkingData;
  ThinkingData().Start({.appid = settings.appid,
                        .serverUrl = settings.serverUrl,
                        .timeZone = "UTC",
                        .autoTrack = Sdk::AppStart | Sdk::AppEnd | Sdk::AppInstall,
                        .logEnabled = false});

  // The id is read after `Start` and before attribution begins, because `InitAppsflyer` needs it.
  _distinctId = ThinkingData().GetDistinctId();
  AppsFlyerObjectScript::Instance().InitAppsflyer(_distinctId, {{"ta_distinct_id", _distinctId}});
  co_return;
}

// Does nothing while the id is unchanged, so it can be called repeatedly. A new id is stored first
// and then sent under both property names, which must stay equal.
void ThinkingSDKWrapper::RenewDistinctId() {
  const std::string distinctId = ThinkingData().GetDistinctId();
  if (distinctId == _distinctId) return;
  _distinctId = distinctId;
  platform::ReportSink& reports = platform::OutsideServices::Get().appsFlyer->reports();
  reports.SetUserProperty("ta_distinct_id", _distinctId);
  reports.SetUserProperty("customer_user_id", _distinctId);
}

void ThinkingSDKWrapper::sendEvent(const std::string& eventName,
                                   const platform::ReportParams& eventValues) {
  ThinkingData().reports().Track(eventName, eventValues);

  std::string entries;
  for (const auto& [name, value] : eventValues) {
    // Values that are not plain are left out of the log line only; they were already sent above.
    if (value.plain()) entries += name + ":" + value.ToText() + ", ";
  }
  Log::Info("【T-Log】{}{}", eventName, eventValues.empty() ? "" : " : { " + entries + " }");
}

void ThinkingSDKWrapper::ReceiveAFData(const platform::JsonText& data) {
  ThinkingData().reports().SetUserProperty("te_ads_object", data);
}

}  // namespace tessaly::tracking
