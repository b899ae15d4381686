#pragma once

#include <map>
#include <optional>

#include "engine/async/task.h"
#include "platform/services/ad_mediation.h"

namespace tessaly::platform {

/// Draws the placeholders, and tells `PlaceholderAds` what the player does with them.
class AdPresenter {
 public:
  /// Covers the screen until it has called `PlaceholderAds::Close`.
  virtual void Present(AdFormat format) = 0;
  /// `height` is in pixels.
  virtual void ShowBanner(float height, Color background) = 0;
  virtual void HideBanner() = 0;

 protected:
  ~AdPresenter() = default;
};

/// Ad mediation with no network behind it. It goes through every step that a real service reports,
/// and leaves the showing to a presenter; without one, every show fails. The settings say whether
/// it has advertisements at all (`adsAvailable`) and what each one earns (`adRevenue`).
class PlaceholderAds final : public AdMediation, public Owner {
 public:
  /// How long it looks for an advertisement that is not there. The game asks again at once, so this
  /// is all that keeps the failures from flooding the reports.
  static constexpr float kNoFillSeconds = 30;

  static PlaceholderAds& Get();

  /// It presents for as long as `owner` lives.
  void SetPresenter(const Owner& owner, AdPresenter& presenter);
  /// For the presenter. The last two do nothing unless an advertisement fills the screen.
  void Click(AdFormat format) { Report(format, AdStep::Clicked); }
  void EarnReward();
  void Close();

  const std::string& userId() const { return _userId; }

  void Start(const std::string& sdkKey) override;
  void SetUserId(const std::string& userId) override { _userId = userId; }

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;

  void CreateBanner(const std::string& unit, Color background) override;
  void ShowBanner() override;
  void DestroyBanner() override;
  float adaptiveBannerHeight() const override;

  float screenDensity() const override;
  bool IsTablet() const override;

 private:
  struct Slot {
    std::string unit;
    bool loaded = false;
  };

  AdPresenter* presenter() const { return _presenterOwner ? _presenter : nullptr; }
  Task<> AnnounceReady();
  Task<> Fill(AdFormat format, const Owner& request);
  /// Emits the step in the next frame.
  void Report(AdFormat format, AdStep step) { EmitLater(format, step).Detach(); }
  Task<> EmitLater(AdFormat format, AdStep step);
  void Emit(AdFormat format, AdStep step);

  Weak<const Owner> _presenterOwner;
  AdPresenter* _presenter = nullptr;
  std::string _userId;
  std::map<AdFormat, Slot> _slots;
  std::optional<AdFormat> _onScreen;
  Color _bannerBackground;
  Owner _bannerRequest;
};

}  // namespace tessaly::platform
