#pragma once

#include <optional>
#include <string>

#include "economy/ads/advertise_plugin_wrapper.h"
#include "platform/services/ad_mediation.h"

namespace tessaly::economy {

/// The only object that asks the mediation service for advertisements. It keeps one interstitial
/// and one rewarded video loaded, turns each show into an answer that can be awaited, and reports
/// every step of an advertisement's life on the bus.
class MaxWrapper final : public AdvertisePluginWrapper {
 public:
  /// The service must outlive it.
  explicit MaxWrapper(platform::AdMediation& sdk = platform::AdMediation::Get());

  /// Completes at once: start-up does not wait for the service.
  Task<> Init() override;

  /// Before the service is ready, no banner comes of it.
  void ShowBanner(const std::string& tag) override;
  void HideBanner() override;

  bool HasInterstitial() const override { return IsReady(_interstitial); }
  bool HasRewarded() const override { return IsReady(_rewarded); }
  Task<bool> ShowInterstitial(std::string tag, Param param) override;
  Task<bool> ShowRewarded(std::string tag, Param param) override;

  void SetInternalUserID(const std::string& userID) override { _sdk.SetUserId(userID); }

 private:
  /// One of the two formats that fill the screen. Tag and param are those of its last request.
  struct Video {
    AdvertisementType type;
    platform::AdFormat format;
    std::string unit;
    std::string tag{};
    Param param{};
    std::optional<TaskSource<bool>> pendingShow{};
    bool rewardGranted = false;
  };

  bool IsReady(const Video& video) const { return _sdk.IsReady(video.format, video.unit); }
  Task<bool> Show(Video& video, std::string tag, Param param);
  void EndShow(Video& video, bool result, std::string network = {});
  void Reload(const Video& video);

  void OnSdkReady();
  void OnVideoStep(Video& video, platform::AdStep step, const platform::AdInfo& info);
  void OnBannerStep(platform::AdStep step, const platform::AdInfo& info);

  platform::AdMediation& _sdk;
  bool _isRealiyInitialized = false;
  Video _interstitial;
  Video _rewarded;
  std::string _bannerUnit;
  /// Absent while no banner is wanted.
  std::optional<std::string> _bannerTag;
};

}  // namespace tessaly::economy
