#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace tessaly::platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What can happen to an advertisement, in the order in which it does.
enum class AdStep {
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  RevenuePaid,
  Clicked,
  RewardReceived,
  Hidden,
};

struct AdInfo {
  /// Dollars.
  double revenue = 0;
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
};

/// What the game needs of a service that finds advertisements and puts them over its screen. No
/// signal is ever emitted inside the call that causes it. Main thread only.
class AdMediation {
 public:
  /// The one that this run uses.
  static AdMediation& Get();

  virtual ~AdMediation() = default;

  Signal<> ready;
  Signal<AdFormat, AdStep, const AdInfo&> stepped;

  virtual void Start(const std::string& sdkKey) = 0;
  virtual void SetUserId(const std::string& userId) = 0;

  /// For the two formats that fill the screen. Each advertisement that is loaded shows once.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  /// At the bottom centre of the screen. It loads by itself, and is not seen before `ShowBanner`.
  virtual void CreateBanner(const std::string& unit, Color background) = 0;
  virtual void ShowBanner() = 0;
  virtual void DestroyBanner() = 0;
  /// Of a banner as wide as the screen, in density-independent units.
  virtual float adaptiveBannerHeight() const = 0;

  /// Pixels for each such unit.
  virtual float screenDensity() const = 0;
  virtual bool IsTablet() const = 0;
};

}  // namespace tessaly::platform
