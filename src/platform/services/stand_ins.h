#pragma once

// The desktop's outside services. They report into files, and answer from `Settings::standIns`.

#include "platform/services/outside_services.h"
#include "platform/services/report_file.h"

namespace tessaly::platform {

/// Raises no events of its own, so its file holds just what the game has sent.
class LocalThinkingData : public ThinkingDataSdk {
 public:
  explicit LocalThinkingData(Path file) : _reports(std::move(file)) {}

  void Start(const Token& token) override;
  std::string GetDistinctId() const override;
  ReportSink& reports() override { return _reports; }

 private:
  ReportFile _reports;
};

/// Its deferred link is `deferredLink`.
class LocalFacebook : public FacebookSdk, public Owner {
 public:
  explicit LocalFacebook(Path file) : _reports(std::move(file)) {}

  Task<> Init() override;
  bool IsInitialized() const override { return _initialized; }
  void ActivateApp() override;
  Task<AppLink> FetchDeferredAppLink() override;
  ReportSink& reports() override { return _reports; }

 private:
  ReportFile _reports;
  bool _initialized = false;
};

/// Delivers `conversionData` once after each start.
class LocalAppsFlyer : public AppsFlyerSdk {
 public:
  explicit LocalAppsFlyer(Path file) : _reports(std::move(file)) {}

  void Start(const Owner& owner, Setup setup) override;
  void WriteLog(std::string_view name, std::string_view text) override;
  ReportSink& reports() override { return _reports; }

 private:
  ReportFile _reports;
  bool _isDebug = false;
};

/// Fetches `remoteConfig`.
class LocalRemoteConfig : public RemoteConfigSdk, public Owner {
 public:
  Task<> EnsureInitialized() override;
  Task<> SetDefaults(Values defaults) override;
  Task<> Fetch(float cacheExpiration) override;
  Task<> Activate() override;
  std::optional<std::string> GetValue(const std::string& key) const override;

 private:
  Values _defaults;
  Values _fetched;
  Values _active;
};

}  // namespace tessaly::platform
