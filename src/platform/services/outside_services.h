#pragma once

// What the game expects of the outside services. All of it is for the main thread, and whatever
// answers does so on a later frame, never inside the call.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/owner.h"
#include "engine/async/task.h"
#include "engine/core/runtime.h"
#include "platform/services/report.h"

namespace tessaly::platform {

class ThinkingDataSdk {
 public:
  /// The events that the service raises by itself.
  enum AutoTrack { AppStart = 1, AppEnd = 2, AppInstall = 32 };

  struct Token {
    std::string appid;
    std::string serverUrl;
    std::string timeZone;
    int autoTrack = 0;
    bool logEnabled = false;
  };

  virtual ~ThinkingDataSdk() = default;

  virtual void Start(const Token& token) = 0;
  /// The same for the life of the installation.
  virtual std::string GetDistinctId() const = 0;
  virtual ReportSink& reports() = 0;
};

class FacebookSdk {
 public:
  struct AppLink {
    std::string error;
    std::optional<std::string> targetUrl;
    std::string url;
  };

  virtual ~FacebookSdk() = default;

  /// Completes whether or not it succeeds: ask `IsInitialized`.
  virtual Task<> Init() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  /// The link of the advertisement that led to this installation.
  virtual Task<AppLink> FetchDeferredAppLink() = 0;
  virtual ReportSink& reports() = 0;
};

/// Hears what the attribution service finds out. The data are JSON texts.
class IConversionListener {
 public:
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

 protected:
  ~IConversionListener() = default;
};

class AppsFlyerSdk {
 public:
  struct Setup {
    bool isDebug = false;
    std::string devKey;
    /// May be null.
    IConversionListener* listener = nullptr;
    std::map<std::string, std::string> additionalData;
    std::string customerUserId;
  };

  virtual ~AppsFlyerSdk() = default;

  /// The listener is called for as long as the owner lives.
  virtual void Start(const Owner& owner, Setup setup) = 0;
  /// Into the service's own log, which speaks only when debugging is on.
  virtual void WriteLog(std::string_view name, std::string_view text) = 0;
  virtual ReportSink& reports() = 0;
};

/// Values by key, all held as text. A fetched value replaces the default once it is activated.
class RemoteConfigSdk {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~RemoteConfigSdk() = default;

  virtual Task<> EnsureInitialized() = 0;
  virtual Task<> SetDefaults(Values defaults) = 0;
  /// May make do with values that were fetched within that many seconds.
  virtual Task<> Fetch(float cacheExpiration) = 0;
  virtual Task<> Activate() = 0;
  /// Nothing for a key with neither a value nor a default.
  virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

struct PushMessage {
  using Data = std::vector<std::pair<std::string, std::string>>;

  std::string from;
  /// In the sender's order.
  std::optional<Data> data;
  /// It has a part for the system to display.
  bool hasNotification = false;
};

class MessagingSdk {
 public:
  virtual ~MessagingSdk() = default;

  /// Once only. The handlers are called for as long as the owner lives.
  virtual void Subscribe(const Owner& owner, std::function<void(const std::string&)> onToken,
                         std::function<void(PushMessage)> onMessage) = 0;
};

/// The run's outside services. They begin as the desktop's stand-ins; put another in the place of
/// one before the game starts.
struct OutsideServices {
  static OutsideServices& Get() { return PerRun<OutsideServices>(); }

  OutsideServices();

  std::unique_ptr<ReportSink> firebaseAnalytics;
  std::unique_ptr<ThinkingDataSdk> thinkingData;
  std::unique_ptr<FacebookSdk> facebook;
  std::unique_ptr<AppsFlyerSdk> appsFlyer;
  std::unique_ptr<RemoteConfigSdk> remoteConfig;
  std::unique_ptr<MessagingSdk> messaging;
};

}  // namespace tessaly::platform
