/*
 * Decides whether an advertisement may be shown and passes permitted requests to the mediation
 * wrapper. `ShowVideo` answers for a VIP at once and sends others to the interstitial or rewarded
 * path. Both paths turn a refusal by the wrapper into false, and both set the flags that
 * `InterstitialAllowed` and the countdown read. A scheduled tick ends the cooldown after an
 * interstitial.
 */
#include "economy/ads/advertisement_service.h"

#include "economy/ads/advertise_plugin_wrapper.h"
#include "economy/privileges/privilege_service.h"
#include "engine/core/log.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/sdk/sdk_container.h"
#include "frame/services/global_scheduler.h"

namespace tessaly::economy {
namespace {

constexpr float kCountdownStep = 1;

Task<bool> Answer(bool answer) { co_return answer; }

}  // namespace

Task<> AdvertisementService::Init() {
  co_await Framework::ServiceReady<SDKContainer>();
  // Stored before listening and confirming, so that the privilege handler and those who wait for
  // the service find it set.
  _wrapper = Framework::Service<SDKContainer>().GetWrapper<AdvertisePluginWrapper>();
  Framework::Service<GlobalScheduler>().Schedule(
      *this, [this] { RunInterstitialBlockCountdown(); }, kCountdownStep);
  ListenWhenReady(*this);
  _initState.Confirm();
}

EventHandlerBindings AdvertisementService::GetHandlerBindings() {
  return {Bind<PrivilegeStateChanged>(&AdvertisementService::OnPrivilegeChanged)};
}

void AdvertisementService::OnPrivilegeChanged() {
  // Goes to the wrapper directly, because the service's own `HideBanner` does nothing for a VIP.
  if (_wrapper && IsVip()) _wrapper->HideBanner();
}

// Not a coroutine itself: it reads the request before returning, and the shows take the tag and
// the parameter by value.
Task<bool> AdvertisementService::ShowVideo(const AdvertisementVideoRequest& request) {
  if (IsVip()) return Answer(true);

  if (const auto* interstitial = dynamic_cast<const InterstitialRequest*>(&request)) {
    if (!InterstitialAllowed(*interstitial)) return Answer(false);
    return ShowInterstitial(request.tag(), request.param());
  }
  if (dynamic_cast<const RewardedRequest*>(&request)) {
    return ShowRewarded(request.tag(), request.param());
  }
  Log::Warning("Illegal advertisement request");
  return Answer(false);
}

bool AdvertisementService::InterstitialAllowed(const InterstitialRequest& request) const {
  // The check for the wrapper comes first, and `ShowInterstitial` relies on it.
  return _wrapper && !Framework::globalConfig().newbieProtected && !request.blocked() &&
         !_rewardPresented && !_interstitialBlocked;
}

Task<bool> AdvertisementService::ShowInterstitial(std::string tag,
                                                  AdvertisementEvent::Param param) {
  bool shown = false;
  _isVideoPlaying = true;
  try {
    shown = co_await _wrapper->ShowInterstitial(tag, param);
  } catch (const std::exception&) {
    Log::Info("The interstitial \"{}\" was refused", tag);
  }
  // Reached after a refusal too; a flag left on would stop the countdown.
  _isVideoPlaying = false;

  if (shown) {
    // Only an interstitial that was shown starts the cooldown, so a refused one can be asked for
    // again at once.
    _interstitialBlocked = true;
    _interstitialCD = Framework::globalConfig().interstitialCD;
  }
  co_return shown;
}

Task<bool> AdvertisementService::ShowRewarded(std::string tag, AdvertisementEvent::Param param) {
  // This also covers the time before the wrapper is set, so the call below has one to use.
  if (!AdvertisementAvailable(AdvertisementType::Rewarded)) {
    Fire(ShowToastMessage{.type = ShowToastMessage::MessageType::NoAdFill});
    co_return false;
  }

  bool earned = false;
  _isVideoPlaying = true;
  try {
    earned = co_await _wrapper->ShowRewarded(tag, param);
    // An earned reward holds interstitials back until `ResetState`.
    _rewardPresented = earned;
  } catch (const std::exception&) {
    Log::Info("The rewarded video \"{}\" was refused", tag);
  }
  _isVideoPlaying = false;

  if (earned) Fire(RewardedAdShown{.source = tag});
  co_return earned;
}

void AdvertisementService::RunInterstitialBlockCountdown() {
  if (!_interstitialBlocked || _isVideoPlaying) return;
  // Runs once a second. A cooldown of 3 goes 2, 1, 0 and ends on the third tick; one of 0 ends on
  // the first.
  if (--_interstitialCD <= 0) _interstitialBlocked = false;
}

bool AdvertisementService::HasAd(AdvertisementType adType) const {
  if (adType == AdvertisementType::Rewarded) return _wrapper && _wrapper->HasRewarded();
  if (adType == AdvertisementType::Interstitial) return _wrapper && _wrapper->HasInterstitial();
  return true;
}

bool AdvertisementService::AdvertisementAvailable(AdvertisementType adType) const {
  // The name is tested because `HasAd` says yes to a value that is no type.
  return !NameOf(adType).empty() && HasAd(adType);
}

void AdvertisementService::ShowBanner(const std::string& tag) {
  if (_wrapper && !IsVip()) _wrapper->ShowBanner(tag);
}

void AdvertisementService::HideBanner() {
  if (_wrapper && !IsVip()) _wrapper->HideBanner();
}

// The ID is taken by value, since the wait may outlast the caller's string.
Task<> AdvertisementService::SetInternalUserID(std::string userID) {
  co_await initTask();
  if (_wrapper) _wrapper->SetInternalUserID(userID);
}

}  // namespace tessaly::economy
