#pragma once

#include "economy/ads/placeholder_ad_layout.h"
#include "engine/async/task.h"
#include "platform/services/placeholder_ads.h"

namespace tessaly::economy {

/// Shows what stands in for advertisements, each plainly labelled as a placeholder. It belongs over
/// everything else in the scene: while it fills the screen, no touch and no back key gets past it.
///
/// An interstitial stays until its cross or the back key closes it. A rewarded video counts down,
/// grants its reward and closes itself; only its cross ends it sooner, and forfeits the reward.
class PlaceholderAdView final : public Component, public platform::AdPresenter {
 public:
  static constexpr int kRewardSeconds = 3;

  explicit PlaceholderAdView(Node& node);

 private:
  void Present(platform::AdFormat format) override;
  void ShowBanner(float height, Color background) override;
  void HideBanner() override { _banner.root.SetActive(false); }

  Task<> CountDown(const Owner& showing);
  /// An empty icon leaves the dial to the seconds.
  void Describe(std::string_view titleTerm, std::string_view messageTerm, const std::string& icon);
  void OnBackKey();
  void Close();

  platform::PlaceholderAds& _ads = platform::PlaceholderAds::Get();
  PlaceholderBannerLayout _banner;
  PlaceholderScreenLayout _screen;
  platform::AdFormat _format = platform::AdFormat::Interstitial;
  Owner _showing;
};

}  // namespace tessaly::economy
