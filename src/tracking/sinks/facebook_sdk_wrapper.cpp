/*
 * Starts the Facebook SDK and sends it events that consist of a name alone. `Init` waits for the
 * start, then `InitCallback` records the outcome in a flag, which `LogEvent` checks before each
 * send.
 */
#include "tracking/sinks/facebook_sdk_wrapper.h"

#include "engine/core/log.h"
#include "frame/boot/bootstrap.h"
#include "platform/services/outside_services.h"

namespace tessaly::tracking {
namespace {

platform::FacebookSdk& Facebook() { return *platform::OutsideServices::Get().facebook; }

}  // namespace

Task<> FacebookSDKWrapper::Init() {
  Bootstrap::appStart().FacebookSDKStartInitTime = Bootstrap::bootTimer().elapsedMilliseconds();
  if (!Facebook().IsInitialized()) co_await Facebook().Init();
  InitCallback();
}

void FacebookSDKWrapper::InitCallback() {
  if (Facebook().IsInitialized()) {
    Facebook().ActivateApp();
    _isRealiyInitialized = true;
  } else {
    Log::Warning("Failed to Initialize the Facebook SDK");
  }
  // Set after a failed start too, so a finish time does not show that the service works.
  Bootstrap::appStart().FacebookSDKFinishInitTime = Bootstrap::bootTimer().elapsedMilliseconds();
}

void FacebookSDKWrapper::LogEvent(const std::string& eventName) {
  if (_isRealiyInitialized) Facebook().reports().Track(eventName, {});
}

}  // namespace tessaly::tracking
