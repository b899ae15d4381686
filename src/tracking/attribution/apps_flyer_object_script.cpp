/*
 * Starts AppsFlyer with this component as its listener and hands each conversion record on. A
 * record that has an "af_status" goes three ways: the status to Installation, the whole record to
 * the statistics endpoint, and a short summary to ThinkingData. The other callbacks only write to
 * the logs. The component registers itself when it is constructed, and Instance depends on that
 * having happened.
 */
#include "tracking/attribution/apps_flyer_object_script.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "frame/boot/installation.h"
#include "frame/framework.h"
#include "frame/sdk/sdk_container.h"
#include "platform/platform.h"
#include "tracking/attribution/conversion_forward.h"
#include "tracking/sinks/thinking_sdk_wrapper.h"

namespace tessaly::tracking {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kOrganic[] = "Organic";

/// What ThinkingData calls the members that describe a campaign, and what the record does.
constexpr std::pair<const char*, const char*> kCampaignMembers[] = {
    {"media_source", "media_source"},
    {"campaign_name", "campaign"},
    {"ad_group_name", "af_adset"},
    {"ad_name", "af_ad"},
};

platform::AppsFlyerSdk& AppsFlyer() { return *platform::OutsideServices::Get().appsFlyer; }

std::optional<std::string> StatusOf(const Json& conversionData) {
  const auto status = conversionData.find("af_status");
  // A value that is no object also ends up here, since find then gives end(). A status that is no
  // text is returned as its JSON, so the number 5 becomes "5".
  if (status == conversionData.end() || status->is_null()) return std::nullopt;
  return status->is_string() ? status->get<std::string>() : status->dump();
}

void SendDataToThinkingSDK(const Json& conversionData) {
  Json summary = {{"conversion", kOrganic}};
  // The comparison is exact, so any status but "Organic", even "organic", makes the install
  // non-organic.
  if (StatusOf(conversionData) != kOrganic) {
    summary["conversion"] = "Non-organic";
    for (const auto& [name, member] : kCampaignMembers) {
      // The check has to come first, because reading an absent member of a const JSON object is
      // undefined. Members that the record lacks are left out of the summary.
      if (conversionData.contains(member)) summary[name] = conversionData[member];
    }
  }
  auto* thinking = Framework::Service<SDKContainer>().GetWrapper<ThinkingSDKWrapper>();
  thinking->ReceiveAFData({summary.dump()});
}

}  // namespace

AppsFlyerObjectScript& AppsFlyerObjectScript::Instance() {
  const auto& instance = PerRun<Weak<AppsFlyerObjectScript>>();
  if (!instance) throw std::logic_error("The scene has no AppsFlyerObjectScript");
  return *instance;
}

AppsFlyerObjectScript::AppsFlyerObjectScript(Node& node) : Component(node) {
  // The slot holds one component for the run; constructing another would make Instance return that
  // one.
  PerRun<Weak<AppsFlyerObjectScript>>() = this;
}

void AppsFlyerObjectScript::InitAppsflyer(std::string customerUserID,
                                          std::map<std::string, std::string> additionalData) {
  const auto& settings = platform::CurrentSettings().appsFlyer;
  AppsFlyer().Start(*this, {.isDebug = settings.isDebug,
                            .devKey = settings.devKey,
                            .listener = settings.getConversionData ? this : nullptr,
                            .additionalData = std::move(additionalData),
                            .customerUserId = std::move(customerUserID)});
}

void AppsFlyerObjectScript::onConversionDataSuccess(const std::string& conversionData) {
  AppsFlyer().WriteLog("didReceiveConversionData", conversionData);
  // With exceptions off, malformed text gives a discarded value. StatusOf finds nothing in it, so
  // it ends in the same warning as a record without a status.
  const Json record = Json::parse(conversionData, nullptr, /*allow_exceptions=*/false);
  const std::optional<std::string> status = StatusOf(record);
  if (!status) {
    Log::Warning("The conversion record has no af_status");
    return;
  }

  // What is stored is the "af_status", for example "Organic", and not the record's "media_source".
  Installation::SetMedia_source(*status);
  // Detached, so the summary below doesn't wait for the network. The task takes the record by
  // value and may outlast this call.
  ForwardConversionDataToPellix(*this, record).Detach();
  SendDataToThinkingSDK(record);
}

void AppsFlyerObjectScript::onConversionDataFail(const std::string& error) {
  AppsFlyer().WriteLog("didReceiveConversionDataWithError", error);
  Log::Warning("【MediaSource】Failed!!!{}", error);
}

void AppsFlyerObjectScript::onAppOpenAttribution(const std::string& attributionData) {
  AppsFlyer().WriteLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerObjectScript::onAppOpenAttributionFailure(const std::string& error) {
  AppsFlyer().WriteLog("onAppOpenAttributionFailure", error);
}

}  // namespace tessaly::tracking
