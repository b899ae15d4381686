#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "platform/services/outside_services.h"

namespace tessaly::tracking {

/// Starts the attribution service and spreads what it learns about the install: the media source to
/// the preferences, a summary to ThinkingData, and the whole record to our statistics endpoint. It
/// is in the scene before the SDK container starts, and stays for the run.
class AppsFlyerObjectScript : public Component, public platform::IConversionListener {
 public:
  /// Throws if the scene has none.
  static AppsFlyerObjectScript& Instance();

  explicit AppsFlyerObjectScript(Node& node);

  void InitAppsflyer(std::string customerUserID, std::map<std::string, std::string> additionalData);

  /// A record that is no JSON object with an "af_status" is logged and otherwise ignored.
  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
};

}  // namespace tessaly::tracking
