#pragma once

// The places at which the game asks for an advertisement.

#include <string>

#include "frame/events/economy_events.h"

namespace tessaly::economy {

/// What `AdvertisementService::ShowVideo` is asked for. It takes only the two kinds below.
class AdvertisementVideoRequest {
 public:
  explicit AdvertisementVideoRequest(AdvertisementType type) : _type(type) {}
  virtual ~AdvertisementVideoRequest() = default;

  AdvertisementType type() const { return _type; }
  /// Whether the placement's own rule forbids it just now.
  virtual bool blocked() const { return false; }
  virtual bool alwaysShow() const { return false; }
  /// What reports call the placement.
  virtual std::string tag() const { return {}; }
  /// Travels with the advertisement's events.
  virtual AdvertisementEvent::Param param() const { return {}; }

 private:
  AdvertisementType _type;
};

/// A break that the player did not ask for.
struct InterstitialRequest : AdvertisementVideoRequest {
  InterstitialRequest() : AdvertisementVideoRequest(AdvertisementType::Interstitial) {}
};

/// A video that the player watches in return for something.
struct RewardedRequest : AdvertisementVideoRequest {
  RewardedRequest() : AdvertisementVideoRequest(AdvertisementType::Rewarded) {}
};

/// Behind the loading screen of a free picture.
struct EnterPicture final : InterstitialRequest {
  explicit EnterPicture(PicturePtr level, bool disabled = false)
      : level(std::move(level)), disabled(disabled) {}

  bool blocked() const override;
  std::string tag() const override { return "enter_paint"; }

  PicturePtr level;
  bool disabled;
};

struct ExitPicture final : InterstitialRequest {
  bool blocked() const override;
  std::string tag() const override { return "quit_paint"; }
};

struct EnterDaily final : InterstitialRequest {
  bool blocked() const override;
  std::string tag() const override { return "enter_paint"; }
};

struct ApplicationResume final : InterstitialRequest {
  explicit ApplicationResume(int leavingTime) : leavingTime(leavingTime) {}

  bool blocked() const override;
  std::string tag() const override { return "background"; }

  /// Whole seconds spent in the background.
  int leavingTime;
};

struct PictureUnlock final : RewardedRequest {
  std::string tag() const override { return "unlock_pic"; }
};

/// For a hint or a bucket, when none is left.
struct UseItem final : RewardedRequest {
  explicit UseItem(ItemType itemType) : itemType(itemType) {}

  std::string tag() const override { return itemType == ItemType::AutoFind ? "1hint" : "1bucket"; }

  ItemType itemType;
};

/// The watch button of the game view.
struct AquireHintPromoted final : RewardedRequest {
  std::string tag() const override { return "2hint"; }
};

/// The gift that appears during play.
struct AquireHintTrippled final : RewardedRequest {
  std::string tag() const override { return "ngift"; }
};

struct WatermarkRemoval final : RewardedRequest {
  std::string tag() const override { return "watermark"; }
};

}  // namespace tessaly::economy
