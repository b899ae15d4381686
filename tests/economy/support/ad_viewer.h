#pragma once

#include <optional>
#include <vector>

#include "platform/services/placeholder_ads.h"

namespace tessaly::test {

/// Takes the place of the placeholder's screens and of the player in front of them, so that a video
/// is over in a frame.
class AdViewer final : public platform::AdPresenter {
 public:
  enum class Habit { WatchesToTheEnd, ClosesEarly, LeavesItOpen };

  Habit habit = Habit::WatchesToTheEnd;
  /// Oldest first.
  std::vector<platform::AdFormat> seen;
  /// Pixels, while a banner is up.
  std::optional<float> bannerHeight;

 private:
  void Present(platform::AdFormat format) override {
    auto& ads = platform::PlaceholderAds::Get();
    seen.push_back(format);
    if (habit == Habit::WatchesToTheEnd) ads.EarnReward();
    if (habit != Habit::LeavesItOpen) ads.Close();
  }
  void ShowBanner(float height, Color) override { bannerHeight = height; }
  void HideBanner() override { bannerHeight.reset(); }
};

}  // namespace tessaly::test
