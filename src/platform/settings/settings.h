#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace tessaly::platform {

/// The message is one line, fit to show to the user. It never repeats a setting's value.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a deployment decides: assets/settings.json, with the user's file laid over it. Members are
/// named as their keys are.
struct Settings {
  /// Relative paths in the file count from its folder. Throws `SettingsError`.
  static Settings Load(const std::optional<std::filesystem::path>& overlay = std::nullopt);

  /// Addresses have no slash at the end. With no `server`, the game starts its own and fills in
  /// whichever of these five are empty.
  std::string server;
  std::string statisticsServer;
  std::string deepLinkServer;
  std::string packageSalt;
  /// One more trusted root, as PEM.
  std::filesystem::path caFile;

  /// Where albums go. Empty: the user's pictures folder.
  std::filesystem::path picturesDir;

  std::string displayName;
  std::string packageName;
  std::string versionName;
  int versionCode = 0;
  std::string facebookKey;
  std::string adjustKey;
  std::string ironSourceKey;
  bool logEnabled = true;

  struct AdMediation {
    std::string sdkKey;
    std::string banner;
    std::string interstitial;
    std::string rewarded;
  } adMediation;

  struct ThinkingData {
    std::string appid;
    std::string serverUrl;
  } thinkingData;

  struct AppsFlyer {
    std::string devKey;
    bool isDebug = false;
    bool getConversionData = true;
  } appsFlyer;

  struct Links {
    std::string privacyPolicy;
    std::string termsOfUse;
    std::string support;
  } links;

  /// What the stand-ins for the outside services answer.
  struct StandIns {
    /// A value that is no string in the file is here as its JSON text.
    std::map<std::string, std::string> remoteConfig;
    /// The JSON text of an object.
    std::string conversionData;
    /// Empty: there is none.
    std::string deferredLink;
    bool adsAvailable = true;
    /// Dollars for each advertisement shown.
    double adRevenue = 0;
  } standIns;
};

}  // namespace tessaly::platform
