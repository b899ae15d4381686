/*
 * Answers for outside services out of the current settings, and passes user properties on to the
 * report file. Replies and changes of state that would come over a network wait for the next frame
 * first. Remote values go through three maps: fetching fills one, activating copies it to a
 * second, and a lookup reads that one before the defaults.
 */
#include "platform/services/stand_ins.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "platform/device/java_util.h"
#include "platform/platform.h"

namespace tessaly::platform {
namespace {

const Settings::StandIns& Answers() { return CurrentSettings().standIns; }

// Settings are read after the wait, so the listener gets the data they hold by then.
Task<> DeliverConversionData(const Owner&, IConversionListener* listener) {
  co_await NextFrame();
  listener->onConversionDataSuccess(Answers().conversionData);
}

}  // namespace

void LocalThinkingData::Start(const Token&) { Log::Info("ThinkingData stand-in started"); }

std::string LocalThinkingData::GetDistinctId() const { return JavaUtil::GetAndroidId(); }

Task<> LocalFacebook::Init() {
  co_await NextFrame();
  _initialized = true;
}

void LocalFacebook::ActivateApp() { Log::Info("Facebook stand-in activated"); }

Task<FacebookSdk::AppLink> LocalFacebook::FetchDeferredAppLink() {
  co_await NextFrame();
  const std::string& link = Answers().deferredLink;
  co_return link.empty() ? AppLink() : AppLink{.targetUrl = link, .url = link};
}

void LocalAppsFlyer::Start(const Owner& owner, Setup setup) {
  _isDebug = setup.isDebug;
  for (const auto& [name, value] : setup.additionalData) _reports.SetUserProperty(name, value);
  _reports.SetUserProperty("customer_user_id", setup.customerUserId);
  if (setup.listener) DeliverConversionData(owner, setup.listener).Detach();
}

void LocalAppsFlyer::WriteLog(std::string_view name, std::string_view text) {
  if (_isDebug) Log::Info("AppsFlyer stand-in: {} {}", name, text);
}

Task<> LocalRemoteConfig::EnsureInitialized() { return NextFrame(); }

Task<> LocalRemoteConfig::SetDefaults(Values defaults) {
  co_await NextFrame();
  _defaults = std::move(defaults);
}

Task<> LocalRemoteConfig::Fetch(float) {
  co_await NextFrame();
  _fetched = Answers().remoteConfig;
}

// A copy, not a move: activating again with no fetch between keeps the same values.
Task<> LocalRemoteConfig::Activate() {
  co_await NextFrame();
  _active = _fetched;
}

// An activated value wins even when it is empty, since the search asks whether the key is there
// and not what it holds.
std::optional<std::string> LocalRemoteConfig::GetValue(const std::string& key) const {
  for (const Values* values : {&_active, &_defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return std::nullopt;
}

}  // namespace tessaly::platform
