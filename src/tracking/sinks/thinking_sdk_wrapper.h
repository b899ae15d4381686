#pragma once

#include <string>

#include "frame/sdk/sdk_proxy.h"
#include "platform/services/report.h"

namespace tessaly::tracking {

/// Sends events to ThinkingData and echoes them to the log. The service's errors reach the caller.
class ThinkingSDKWrapper : public SdkProxy {
 public:
  /// Starts attribution too, under ThinkingData's id for the player, so the scene must already hold
  /// its `AppsFlyerObjectScript`.
  Task<> Init() override;

  void sendEvent(const std::string& eventName, const platform::ReportParams& eventValues = {});
  /// Keeps what is known about the install's origin, a JSON object, as a user property.
  void ReceiveAFData(const platform::JsonText& data);
  /// Tells attribution the player's id again if it is no longer the one that it was started with,
  /// as when a store that another program held at the start is read late.
  void RenewDistinctId();

 private:
  std::string _distinctId;
};

}  // namespace tessaly::tracking
