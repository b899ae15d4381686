#include "tracking/remote/firebase_remote_config_wrapper.h"

#include "engine/async/wait.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/sdk/sdk_container.h"
#include "platform/platform.h"
#include "platform/services/outside_services.h"
#include "tracking/analytics/analytic_service.h"
#include "tracking/remote/remote_keys.h"
#include "tracking/remote/user_properties.h"
#include "tracking/sinks/firebase_guard.h"
#include "tracking/sinks/thinking_sdk_wrapper.h"

namespace tessaly::tracking {
namespace {

constexpr float kCacheExpirationSeconds = 1;
constexpr char kBeginnerPackageKey[] = "Beginner_package_delivered";

/// Without an echo in the log.
void SendToFirebase(const std::string& name, const platform::ReportParams& params = {}) {
  GuardFirebase([&] { platform::OutsideServices::Get().firebaseAnalytics->Track(name, params); });
}

void SendToThinkingData(const std::string& name) {
  Framework::Service<SDKContainer>().GetWrapper<ThinkingSDKWrapper>()->sendEvent(name);
}

void SendFetchMessage(bool succeeded, int time) {
  SendToFirebase(succeeded ? "game_remoteconfig_request_ok" : "game_remoteconfig_request_fail",
                 {{"time", time}});
}

void DeliverBeginnerPackage(const GlobalConfig& config) {
  // A store that cannot be read may well say that the package was delivered long ago.
  if (!platform::Prefs().IsRead() || platform::Prefs().HasKey(kBeginnerPackageKey) ||
      !config.newbieProtected) {
    return;
  }
  platform::Prefs().SetInt(kBeginnerPackageKey, 1);

  Fire(IncreaseItem{ItemType::AutoFind, config.defaultAutoFindCount});
  Fire(IncreaseItem{ItemType::AutoFill, config.defaultAutoFillCount});
  Fire(Status_SetDefaultItem{ItemType::AutoFind, config.defaultAutoFindCount});
  Fire(Status_SetDefaultItem{ItemType::AutoFill, config.defaultAutoFillCount});
}

void OnFetched(int milliseconds) {
  GlobalConfig& config = Framework::globalConfig();
  ApplyRemoteValues(config);
  SetUserProperties(config);
  SendFetchMessage(true, milliseconds);
  Fire(FirebaseConfigFetched{});
}

/// Once the package has listeners to hear it.
void OnListenersStarted() {
  DeliverBeginnerPackage(Framework::globalConfig());
  SendToThinkingData("cloud_control_request_success");
}

void OnFetchFailed(const std::exception& error, int milliseconds) {
  Log::Exception(error, LogLevel::Warning);
  Log::Warning("Fire base Fetch Failed !!! ");
  SendToThinkingData("cloud_control_request_fail");
  SendFetchMessage(false, milliseconds);
}

}  // namespace

Task<> FirebaseRemoteConfigWrapper::Init() {
  Bootstrap::appStart().FirebaseStartInitTime = Bootstrap::bootTimer().elapsedMilliseconds();
  SendToFirebase("imp_start_loading_page");
  AsyncInit().Detach();
  co_await NextFrame();
}

Task<> FirebaseRemoteConfigWrapper::AsyncInit() {
  platform::RemoteConfigSdk& sdk = *platform::OutsideServices::Get().remoteConfig;
  co_await sdk.EnsureInitialized();
  Bootstrap::appStart().FirebaseFinishInitTime = Bootstrap::bootTimer().elapsedMilliseconds();
  Stopwatch fetchTime;
  co_await sdk.SetDefaults(RemoteDefaults());

  try {
    Log::Info("Start Firebase Config Fetch !!");
    co_await sdk.Fetch(kCacheExpirationSeconds);
    co_await sdk.Activate();
    fetchTime.Stop();
    // At once, for the user properties describe the day as it stands now: whether analytics has
    // already stored this start shows in "relative_time".
    OnFetched(fetchTime.elapsedMilliseconds());
    // The beginner package is given only once, so it must be heard. Analytics is the last of its
    // listeners to start, after the item storage.
    co_await Framework::ServiceReady<AnalyticService>();
    OnListenersStarted();
  } catch (const std::exception& error) {
    OnFetchFailed(error, fetchTime.elapsedMilliseconds());
  }
}

}  // namespace tessaly::tracking
