#pragma once

#include "frame/sdk/sdk_proxy.h"
#include "platform/services/outside_services.h"

namespace tessaly::tracking {

/// Turns a push message into a jump to a page, a category or a picture: the key of its first pair
/// names the target, and the value is the parameter. One that comes during start-up waits for the
/// end of it, and one with a notification to display causes no jump.
class FirebaseMessagingWrapper : public SdkProxy {
 public:
  /// Never fails: without the push service the game simply gets no messages.
  Task<> Init() override;

 private:
  /// Nothing uses the device's token, and it must not be logged.
  void OnTokenReceived(const std::string&) {}
  Task<> OnMessageReceived(platform::PushMessage message);
};

}  // namespace tessaly::tracking
