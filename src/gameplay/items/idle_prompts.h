#pragma once

#include "frame/config/global_config.h"

namespace tessaly::gameplay {

class GameViewUseItemButton;

/// Nudges a player who seems stuck, a few times in each picture at most: the hint button pulses,
/// and a video is offered in exchange for hints.
class IdlePrompts {
 public:
  using Trigger = GlobalConfig::TwinkleCDRestTrigger;

  explicit IdlePrompts(GameViewUseItemButton& hintButton) : _hintButton(hintButton) {}

  /// Once in every frame of play.
  void Update();
  /// Tells of something that the player did. The configuration says which trigger counts as
  /// painting; `NoSelect` otherwise restarts only the wait for the offer.
  void ResetNoPaintTime(Trigger trigger);
  /// The offer has gone from the screen.
  void OnCloseWatchButton();

 private:
  void PulseWhenDue();
  void OfferWhenDue();

  GameViewUseItemButton& _hintButton;
  float _noPaintTime = 0;
  float _noSelectTime = 0;
  bool _hintTipsShowed = false;
  int _hintTipsShowTimes = 0;
  bool _newWatchButtonShowed = false;
  bool _newWatchButtonShowing = false;
  int _newWatchButtonShowTimes = 0;
};

}  // namespace tessaly::gameplay
