#pragma once

#include "engine/tween/tweens.h"

namespace tessaly::gameplay {

/// Turns the node clockwise at an even pace, until the owner's tweens are killed.
inline void Spin(const Owner& owner, Node& node, float secondsPerTurn) {
  TweenValue(owner, 0, -360, secondsPerTurn, [&node](float angle) { node.SetRotation(angle); })
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
}

}  // namespace tessaly::gameplay
