/*
 * Turns the callbacks of the mediation service into answers that can be awaited and into events on
 * the bus. A show leaves a task source in its `Video`; a later `Hidden` or `DisplayFailed` step
 * completes it through `EndShow`, which then asks for the next load. Banner steps take a path of
 * their own and share only the ready flag and the reporting helpers. `Init` has to run first: no
 * step is heard and no video is loaded until the service signals that it is ready.
 */
#include "economy/ads/max_wrapper.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "frame/events/global_event_service.h"
#include "frame/util/utils.h"
#include "platform/platform.h"

namespace tessaly::economy {
namespace {

using platform::AdFormat;
using platform::AdInfo;
using platform::AdStep;
using Action = AdvertisementEvent::ActionType;

const platform::Settings::AdMediation& AdSettings() {
  return platform::CurrentSettings().adMediation;
}

/// A listener's error must not keep a show from ending: whoever awaits it would wait for ever.
void Report(AdvertisementType type, Action action, std::string tag = {},
            AdvertisementEvent::Param param = {}, std::string network = {}) {
  RunGuarded([&] {
    Fire(AdvertisementEvent{type, action, std::move(tag), std::move(param), std::move(network)});
  });
}

void ReportRevenue(AdvertisementType type, const AdInfo& info) {
  Fire(AdRevenueReceived{.revenue = info.revenue,
                         .networkName = info.networkName,
                         .adType = std::string(NameOf(type)),
                         .adUnitName = info.adUnitIdentifier,
                         .adFormat = info.adFormat});
}

// Called when revenue is paid and not when the video is displayed, so these events count paid
// impressions. Whatever is not rewarded counts as an interstitial, so a banner must not be passed
// in.
void ReportImpression(AdvertisementType type, const std::string& tag) {
  if (type == AdvertisementType::Rewarded) {
    Log::Info("!!!!! Rewarded Revenue !!!!!");
    Fire(ADVideoShow{.scene = tag});
  } else {
    Log::Info("!!!!! Inter Revenue !!!!!");
    Fire(ADInterstitialShow{.scene = tag});
  }
}

}  // namespace

MaxWrapper::MaxWrapper(platform::AdMediation& sdk)
    : _sdk(sdk),
      _interstitial{AdvertisementType::Interstitial, AdFormat::Interstitial,
                    AdSettings().interstitial},
      _rewarded{AdvertisementType::Rewarded, AdFormat::Rewarded, AdSettings().rewarded},
      _bannerUnit(AdSettings().banner) {}

Task<> MaxWrapper::Init() {
  // Connected before the start, so that a service which is ready within that call is still heard.
  _sdk.ready.Connect(*this, [this] { OnSdkReady(); });
  _sdk.Start(AdSettings().sdkKey);
  return {};
}

void MaxWrapper::OnSdkReady() {
  // Also connected before the first loads, so that no result of theirs is missed. A format that is
  // neither banner nor rewarded is taken for an interstitial.
  _sdk.stepped.Connect(*this, [this](AdFormat format, AdStep step, const AdInfo& info) {
    if (format == AdFormat::Banner) return OnBannerStep(step, info);
    OnVideoStep(format == AdFormat::Rewarded ? _rewarded : _interstitial, step, info);
  });
  _sdk.Load(_interstitial.format, _interstitial.unit);
  _sdk.Load(_rewarded.format, _rewarded.unit);
  _isRealiyInitialized = true;
}

Task<bool> MaxWrapper::ShowInterstitial(std::string tag, Param param) {
  return Show(_interstitial, std::move(tag), std::move(param));
}

Task<bool> MaxWrapper::ShowRewarded(std::string tag, Param param) {
  return Show(_rewarded, std::move(tag), std::move(param));
}

Task<bool> MaxWrapper::Show(Video& video, std::string tag, Param param) {
  // One video at a time over both formats: a pending interstitial refuses a rewarded request too.
  // This method is no coroutine, so the error leaves at the call itself and not at the await. A
  // video that is merely not loaded gets the answer false instead.
  if (!_isRealiyInitialized || _interstitial.pendingShow || _rewarded.pendingShow) {
    throw std::runtime_error("");
  }
  // Only now, or a refused request would take the reward from the video that is running.
  video.rewardGranted = false;
  video.tag = std::move(tag);
  video.param = std::move(param);
  // A local copy, because `pendingShow` may be empty again by the time the task is returned.
  const TaskSource<bool> show = video.pendingShow.emplace();

  const bool ready = IsReady(video);
  Report(video.type, Action::Request, video.tag, ready);
  if (ready) {
    _sdk.Show(video.format, video.unit);
  } else {
    // Emptied before completing, or a waiter that asks again at once would be refused as if a show
    // were still running.
    video.pendingShow.reset();
    show.Complete(false);
  }
  return show.task();
}

void MaxWrapper::OnVideoStep(Video& video, AdStep step, const AdInfo& info) {
  switch (step) {
    case AdStep::Loaded:
      return Report(video.type, Action::LoadSucceeded);
    case AdStep::LoadFailed:
      Report(video.type, Action::LoadFailed);
      return Reload(video);
    case AdStep::Displayed:
      return Report(video.type, Action::Present, video.tag);
    case AdStep::DisplayFailed:
      return EndShow(video, false);
    case AdStep::RevenuePaid:
      ReportImpression(video.type, video.tag);
      return ReportRevenue(video.type, info);
    case AdStep::Clicked:
      return Report(video.type, Action::Click, video.tag, video.param);
    case AdStep::RewardReceived:
      // Only noted here. The answer waits for `Hidden`, so a video closed before this step ends
      // with false.
      video.rewardGranted = true;
      return;
    case AdStep::Hidden:
      // The interstitial needs no reward to succeed: that it was shown and has gone is enough.
      if (video.type == AdvertisementType::Rewarded) return EndShow(video, video.rewardGranted);
      return EndShow(video, true, info.networkName);
  }
}

void MaxWrapper::EndShow(Video& video, bool result, std::string network) {
  const Action outcome = result ? Action::Close : Action::PresentFailed;
  // Reported before the waiter resumes, while tag and param are still those of this show. A new
  // request made by the waiter overwrites them.
  Report(video.type, outcome, video.tag, video.param, std::move(network));
  // The waiter resumes inside `Complete`, and may ask for the next advertisement there.
  if (const auto show = std::exchange(video.pendingShow, std::nullopt)) show->Complete(result);
  Reload(video);
}

void MaxWrapper::Reload(const Video& video) {
  Report(video.type, Action::Load);
  _sdk.Load(video.format, video.unit);
}

void MaxWrapper::ShowBanner(const std::string& tag) {
  // Set before the banner is created, because a loaded banner is shown only while there is a tag.
  _bannerTag = tag;
  if (!_isRealiyInitialized) return;
  Report(AdvertisementType::Banner, Action::Present, tag);
  _sdk.CreateBanner(_bannerUnit, Utils::TrasparentWhite);
}

void MaxWrapper::HideBanner() {
  if (!_isRealiyInitialized) return;
  // Cleared first, so that a load which finishes late does not bring the banner back.
  _bannerTag.reset();
  _sdk.DestroyBanner();
}

void MaxWrapper::OnBannerStep(AdStep step, const AdInfo& info) {
  if (step == AdStep::Clicked) {
    // The tag may be gone when a step arrives after `HideBanner`, hence the fallback.
    Report(AdvertisementType::Banner, Action::Click, _bannerTag.value_or(""));
  } else if (step == AdStep::RevenuePaid) {
    Log::Info("!!!!! Banner Revenue !!!!!");
    Report(AdvertisementType::Banner, Action::Present, _bannerTag.value_or(""));
    ReportRevenue(AdvertisementType::Banner, info);
  } else if (step == AdStep::Loaded && _bannerTag) {
    _sdk.ShowBanner();
    // The density is applied here: a height of 50 at a density of 3 is sent as 150.
    Fire(BannerADRectRefresh{.bannerHeight = _sdk.adaptiveBannerHeight() * _sdk.screenDensity()});
  }
}

}  // namespace tessaly::economy
