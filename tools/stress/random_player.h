#pragma once

#include "tools/stress/dice.h"
#include "tools/stress/player.h"

namespace tessaly::stress {

/// Does one thing after another that a player could do, sensible or not, and logs each.
class RandomPlayer {
 public:
  RandomPlayer(playtest::DrivenGame& game, ManualClock& clock, Dice& dice)
      : _driver(game.driver()), _clock(clock), _dice(dice) {}

  /// One action, and the wait before the next: often none, so that it lands in a transition.
  void Act();
  /// Lifts the finger that may be resting on the screen.
  void LetGo();

 private:
  void TapTarget();
  void TapAnywhere();
  /// Several taps, and perhaps the back key, within one frame.
  void Mash();
  void Hold();
  void Drag();
  void Pinch();
  void Wheel();
  /// A third finger comes down and stays through the actions that follow.
  void RestFinger();
  void Paint();
  void Back();
  void Push();
  void Pause();

  Vec2 AnyPoint();
  Vec2 AnyTarget();

  Driver& _driver;
  ManualClock& _clock;
  Dice& _dice;
  std::optional<Vec2> _restingFinger;
};

}  // namespace tessaly::stress
