#pragma once

#include <string>

#include "frame/events/economy_events.h"
#include "frame/sdk/sdk_proxy.h"

namespace tessaly::economy {

/// The game's face of ad mediation. By itself it is a wrapper without any advertising, in which
/// every show succeeds a frame later.
class AdvertisePluginWrapper : public SdkProxy {
 public:
  using Param = AdvertisementEvent::Param;

  /// The run's `MaxWrapper`.
  static AdvertisePluginWrapper& instance();

  Task<> Init() override { return {}; }

  virtual void ShowBanner(const std::string& /*tag*/) {}
  virtual void HideBanner() {}

  virtual bool HasInterstitial() const { return true; }
  virtual bool HasRewarded() const { return true; }
  /// Whether it was shown. Throws if the service is not ready, or is showing something else.
  virtual Task<bool> ShowInterstitial(std::string tag, Param param);
  /// Whether the reward was earned. Throws likewise.
  virtual Task<bool> ShowRewarded(std::string tag, Param param);

  virtual void SetInternalUserID(const std::string& /*userID*/) {}
};

}  // namespace tessaly::economy
