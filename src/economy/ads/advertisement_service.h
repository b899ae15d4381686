#pragma once

#include <string>

#include "economy/ads/placements.h"
#include "frame/events/event_listener.h"
#include "frame/services/game_service_base.h"

namespace tessaly::economy {

class AdvertisePluginWrapper;

/// The one door through which the game asks for an advertisement. It applies the game's rules and
/// passes on what survives them: a VIP sees none, and nobody sees an interstitial as a newcomer,
/// soon after the last one, or after a rewarded video. Until it is ready it has none to show.
class AdvertisementService : public GameServiceBase, public IGlobalEventListener {
 public:
  /// The tag of the banner under the game view.
  static constexpr char kColoringBanner[] = "coloring";

  /// Ready after the `SDKContainer`.
  Task<> Init();

  /// True when the caller may grant what the placement promises: the reward was earned, the
  /// interstitial was shown, or the player is a VIP. The request need not outlive the call.
  Task<bool> ShowVideo(const AdvertisementVideoRequest& request);
  /// These differ only for a value that is no type: the first says yes, the second no.
  bool HasAd(AdvertisementType adType) const;
  bool AdvertisementAvailable(AdvertisementType adType) const;

  /// These do nothing for a VIP, whose banner went with the grant.
  void ShowBanner(const std::string& tag);
  void HideBanner();

  /// Allows interstitials again after a rewarded video.
  void ResetState() { _rewardPresented = false; }

  /// Passes it on once the service is ready.
  Task<> SetInternalUserID(std::string userID);

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void OnPrivilegeChanged();

  bool InterstitialAllowed(const InterstitialRequest& request) const;
  Task<bool> ShowInterstitial(std::string tag, AdvertisementEvent::Param param);
  Task<bool> ShowRewarded(std::string tag, AdvertisementEvent::Param param);
  void RunInterstitialBlockCountdown();

  AdvertisePluginWrapper* _wrapper = nullptr;
  bool _interstitialBlocked = false;
  /// Seconds left of the cooldown, which stands still while a video plays.
  int _interstitialCD = 0;
  bool _rewardPresented = false;
  bool _isVideoPlaying = false;
};

}  // namespace tessaly::economy
