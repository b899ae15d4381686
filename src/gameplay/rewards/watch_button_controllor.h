#pragma once

#include "engine/tween/tween.h"
#include "frame/entity/entity_component.h"
#include "frame/events/event_listener.h"
#include "frame/events/events.h"
#include "gameplay/rewards/watch_button_layout.h"

namespace tessaly::gameplay {

/// Brings the promoted watch button out when the player has been idle, and takes it away when its
/// ring has run down or it was tapped. It builds the button's looks on its node.
class WatchButtonControllor final : public EntityComponent, public IGlobalEventListener {
 public:
  explicit WatchButtonControllor(Node& node);

  bool isShowing() const { return _isShowing; }

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void Update() override;
  void OnShow(const ShowRewardedAdPromoteButton& event);
  void OnReset();

  void PlayShowAnimation();
  void PlayIdleAnimations();
  void Hide();
  void SetHiddenLook(Vec2 backgroundScale);

  PromotedButtonLayout _parts;
  float _timer = 0;
  float _countTime = 0;
  bool _isShowing = false;
  Tween _sequence;
  Owner _idleAnimations;
};

}  // namespace tessaly::gameplay
