#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/theme/theme.h"

namespace tessaly::shell {

/// A number that counts to a target like an odometer: each digit that changes rolls out of sight
/// while its successor rolls in. The digits have a fixed size; scale the node for another. The
/// node becomes as large as all digit positions, and the number stands in it by `alignment`.
class AnimatedNumber final : public Component {
 public:
  static constexpr Vec2 kNumberSize{20, 41};

  explicit AnimatedNumber(Node& node, Color color = theme::kInk, Vec2 alignment = Anchor::kCenter,
                          int positions = 7);

  /// Called when a count reaches its target.
  std::function<void()> OnComplete;

  /// Clears the digits and forgets the count.
  void Reset();
  /// Prepares a count; nothing moves until `StartAnimation`. One that starts at the target of the
  /// current count, in the same direction, extends that count.
  void Change(int from, int to, float duration);
  void StartAnimation();

  int number() const { return _curNumber; }

 private:
  struct Position {
    Node* container;
    Text* shown;
    Text* spare;
  };

  Routine Count();
  void Display();
  void Roll(int index, char digit);

  /// The units first.
  std::vector<Position> _positions;
  std::vector<Tween> _rolls;
  RoutineHandle _counting;
  int _curNumber = 0;
  int _fromNumber = 0;
  int _toNumber = 0;
  int _speed = 0;
  bool _isJumping = false;
};

}  // namespace tessaly::shell
