#pragma once

#include <string>
#include <string_view>

#include "frame/sdk/sdk_proxy.h"
#include "platform/services/report.h"

namespace tessaly::tracking {

/// Sends events to Firebase Analytics and echoes them to the log. Sending never throws: an event
/// that fails, or that holds a value other than a text or a number, is logged and dropped.
class GoogleSDKWrapper : public SdkProxy, public IUserPropertySink {
 public:
  Task<> Init() override;

  void sendEvent(const std::string& eventName);
  void sendEvent(const std::string& eventName, const std::string& paramName,
                 const platform::ReportValue& paramValue);
  void sendEvent(const std::string& eventName, const platform::ReportParams& parameters);

  void SetUserProperty(const std::string& key, const std::string& value) override;

  /// The number that reports use for a word, or -1 if it has none.
  static int GetEnum(std::string_view key);
};

}  // namespace tessaly::tracking
