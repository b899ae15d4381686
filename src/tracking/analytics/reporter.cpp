/*
 * Passes named events on to the analytics services, three through wrappers from the SDK container
 * and AppsFlyer through the platform's outside services. The wrappers are looked up once and kept
 * as references, so they must exist before a Reporter is built and outlive it.
 */
#include "tracking/analytics/reporter.h"

#include "engine/core/log.h"
#include "frame/sdk/sdk_container.h"
#include "platform/services/outside_services.h"
#include "tracking/sinks/facebook_sdk_wrapper.h"
#include "tracking/sinks/google_sdk_wrapper.h"
#include "tracking/sinks/thinking_sdk_wrapper.h"

namespace tessaly::tracking {
namespace {

template <class Wrapper>
Wrapper& Required(const SDKContainer& sdks) {
  Wrapper* wrapper = sdks.GetWrapper<Wrapper>();
  // Fails while the Reporter is being built, not at the first event sent.
  if (!wrapper) throw std::logic_error("Reports need a " + ClassName(typeid(Wrapper)));
  return *wrapper;
}

}  // namespace

Reporter::Reporter(const SDKContainer& sdks)
    : _facebookSDK(Required<FacebookSDKWrapper>(sdks)),
      _filebaseSDK(Required<GoogleSDKWrapper>(sdks)),
      _thinkingSDK(Required<ThinkingSDKWrapper>(sdks)) {}

void Reporter::Firebase(const std::string& name, const ReportParams& params) const {
  // The wrapper has a separate call for no parameter, for a single name and value, and for a list.
  if (params.empty()) {
    _filebaseSDK.sendEvent(name);
  } else if (params.size() == 1) {
    _filebaseSDK.sendEvent(name, params.front().name, params.front().value);
  } else {
    _filebaseSDK.sendEvent(name, params);
  }
}

void Reporter::Thinking(const std::string& name, const ReportParams& params) const {
  _thinkingSDK.sendEvent(name, params);
}

void Reporter::AppsFlyer(const std::string& name, ReportParams params) const {
  for (platform::ReportParam& param : params) {
    // The list is this call's own copy, so the caller's values keep their types. A parameter
    // without a value stays without one.
    if (!param.value.none()) param.value = param.value.ToText();
  }
  platform::OutsideServices::Get().appsFlyer->reports().Track(name, params);
}

void Reporter::Facebook(const std::string& name) const { _facebookSDK.LogEvent(name); }

void Reporter::Triple(const std::string& name) const {
  AppsFlyer(name);
  Firebase(name);
  Thinking(name);
}

}  // namespace tessaly::tracking
