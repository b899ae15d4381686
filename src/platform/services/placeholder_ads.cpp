/*
 * Takes advertisements through their steps with timed coroutines in place of a network. `Load` and
 * `CreateBanner` fill a format's slot, `Show` empties it and calls the presenter, and the
 * presenter answers through `EarnReward` and `Close`. `_onScreen` holds the full-screen format
 * from `Show` to `Close`, so a second one cannot open over it. Steps are emitted after a wait, so
 * listeners do not run inside the call that caused them.
 */
#include "platform/services/placeholder_ads.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/scene/stage.h"
#include "platform/platform.h"

namespace tessaly::platform {
namespace {

constexpr char kNetworkName[] = "Placeholder";
constexpr float kBannerHeight = 50;
/// A window counts as a phone of this size in density-independent units, scaled to fit.
constexpr Vec2 kPhoneSize{375, 667};
/// Short side to long side. A phone has 9:16 or less, a tablet 10:16 or more.
constexpr float kTabletProportion = 0.6f;

std::string NameOf(AdFormat format) {
  if (format == AdFormat::Banner) return "BANNER";
  return format == AdFormat::Interstitial ? "INTER" : "REWARDED";
}

}  // namespace

AdMediation& AdMediation::Get() { return PlaceholderAds::Get(); }

PlaceholderAds& PlaceholderAds::Get() { return PerRun<PlaceholderAds>(); }

void PlaceholderAds::SetPresenter(const Owner& owner, AdPresenter& presenter) {
  _presenterOwner = &owner;
  _presenter = &presenter;
}

void PlaceholderAds::Start(const std::string&) { AnnounceReady().Detach(); }

Task<> PlaceholderAds::AnnounceReady() {
  co_await NextFrame();
  ready.Emit();
}

void PlaceholderAds::Load(AdFormat format, const std::string& unit) {
  // The new slot starts unloaded, so `IsReady` is false until `Fill` is done.
  _slots[format] = {unit};
  Fill(format, *this).Detach();
}

Task<> PlaceholderAds::Fill(AdFormat format, const Owner&) {
  const bool available = CurrentSettings().standIns.adsAvailable;
  co_await (available ? NextFrame() : Delay(kNoFillSeconds));
  // Set before the step is emitted, so a listener that shows the advertisement on `Loaded` finds
  // it ready.
  _slots[format].loaded = available;
  Emit(format, available ? AdStep::Loaded : AdStep::LoadFailed);
}

bool PlaceholderAds::IsReady(AdFormat format, const std::string& unit) const {
  const auto slot = _slots.find(format);
  return slot != _slots.end() && slot->second.loaded && slot->second.unit == unit;
}

void PlaceholderAds::Show(AdFormat format, const std::string& unit) {
  const bool possible = IsReady(format, unit) && presenter() && !_onScreen;
  // A failed show uses up the advertisement too, so the game must load again either way.
  // `possible` is worked out first because it reads this flag.
  _slots[format].loaded = false;
  if (!possible) return Report(format, AdStep::DisplayFailed);

  // Set before `Present`, so a presenter that calls `Close` from inside it still gets `Hidden`
  // reported.
  _onScreen = format;
  Report(format, AdStep::Displayed);
  Report(format, AdStep::RevenuePaid);
  presenter()->Present(format);
}

void PlaceholderAds::EarnReward() {
  if (_onScreen == AdFormat::Rewarded) Report(AdFormat::Rewarded, AdStep::RewardReceived);
}

void PlaceholderAds::Close() {
  // The exchange clears the format as it reads it, so a second `Close` reports nothing.
  if (const auto format = std::exchange(_onScreen, std::nullopt)) Report(*format, AdStep::Hidden);
}

void PlaceholderAds::CreateBanner(const std::string& unit, Color background) {
  // Ends the work of an earlier banner, whose fill could otherwise mark the new slot as loaded.
  _bannerRequest.EndWork();
  _bannerBackground = background;
  _slots[AdFormat::Banner] = {unit};
  Fill(AdFormat::Banner, _bannerRequest).Detach();
}

void PlaceholderAds::ShowBanner() {
  if (!_slots[AdFormat::Banner].loaded || !presenter()) return;
  presenter()->ShowBanner(adaptiveBannerHeight() * screenDensity(), _bannerBackground);
  Report(AdFormat::Banner, AdStep::RevenuePaid);
}

void PlaceholderAds::DestroyBanner() {
  _bannerRequest.EndWork();
  _slots[AdFormat::Banner].loaded = false;
  if (presenter()) presenter()->HideBanner();
}

float PlaceholderAds::adaptiveBannerHeight() const { return kBannerHeight; }

float PlaceholderAds::screenDensity() const {
  // A window of 750 by 1000 pixels fits 2 times across and about 1.5 times down. The smaller
  // counts, and the banner is then about 75 pixels high.
  const Vec2 fit = Stage::Get().screenSize() / kPhoneSize;
  return std::min(fit.x, fit.y);
}

bool PlaceholderAds::IsTablet() const {
  const Vec2 screen = Stage::Get().screenSize();
  // Holds in either orientation. For 1080 by 1920 the limit is 1152, so it is a phone; 1200 by
  // 1920 is a tablet.
  return std::min(screen.x, screen.y) > kTabletProportion * std::max(screen.x, screen.y);
}

Task<> PlaceholderAds::EmitLater(AdFormat format, AdStep step) {
  co_await NextFrame();
  Emit(format, step);
}

void PlaceholderAds::Emit(AdFormat format, AdStep step) {
  // Every step carries the revenue, so a listener that adds it up must count `RevenuePaid` alone.
  const AdInfo info{.revenue = CurrentSettings().standIns.adRevenue,
                    .networkName = kNetworkName,
                    .adUnitIdentifier = _slots[format].unit,
                    .adFormat = NameOf(format)};
  stepped.Emit(format, step, info);
}

}  // namespace tessaly::platform
