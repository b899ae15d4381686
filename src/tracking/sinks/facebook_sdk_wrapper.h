#pragma once

#include <string>

#include "frame/sdk/sdk_proxy.h"

namespace tessaly::tracking {

/// Sends Facebook app events. Those that come before the service has started, or after it has
/// failed to, are lost.
class FacebookSDKWrapper : public SdkProxy {
 public:
  /// Completes also if the service fails to start.
  Task<> Init() override;

  void LogEvent(const std::string& eventName);

 private:
  void InitCallback();

  bool _isRealiyInitialized = false;
};

}  // namespace tessaly::tracking
