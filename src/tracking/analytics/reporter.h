#pragma once

#include <string>

#include "platform/services/report.h"

namespace tessaly::inline frame {
class SDKContainer;
}

namespace tessaly::tracking {

class FacebookSDKWrapper;
class GoogleSDKWrapper;
class ThinkingSDKWrapper;

using platform::ReportParams;

/// The four analytics services behind one face. The names and parameters that pass through here are
/// what dashboards and campaigns are built on, so they stay as they are spelled.
class Reporter {
 public:
  /// Throws if the container lacks one of the three wrappers.
  explicit Reporter(const SDKContainer& sdks);

  void Firebase(const std::string& name, const ReportParams& params = {}) const;
  void Thinking(const std::string& name, const ReportParams& params = {}) const;
  /// Every value goes as text.
  void AppsFlyer(const std::string& name, ReportParams params = {}) const;
  void Facebook(const std::string& name) const;

  /// To AppsFlyer, Firebase and ThinkingData, in this order.
  void Triple(const std::string& name) const;

 private:
  FacebookSDKWrapper& _facebookSDK;
  GoogleSDKWrapper& _filebaseSDK;
  ThinkingSDKWrapper& _thinkingSDK;
};

}  // namespace tessaly::tracking
