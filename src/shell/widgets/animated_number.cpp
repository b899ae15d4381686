/*
 * Each digit position has two labels, one in view and one that waits above or below it, cut off by
 * the mask. Change works out the range and the step, StartAnimation runs the Count routine, and
 * each tick goes through Display, which settles the previous rolls before Roll starts new ones.
 * StartAnimation does nothing unless Change has prepared a count.
 */
#include "shell/widgets/animated_number.h"

#include "engine/async/wait.h"
#include "engine/scene/rect_mask.h"
#include "engine/tween/tweens.h"
#include "shell/theme/builders.h"

namespace tessaly::shell {
namespace {

/// The time from one tick of a count to the next, and so the time that a digit has to roll.
constexpr float kRollingDuration = 0.05f;
// Position 2, the hundreds, waits 0.016 s and rolls in the remaining 0.034 s.
constexpr float kDelayPerPosition = 0.008f;

}  // namespace

AnimatedNumber::AnimatedNumber(Node& node, Color color, Vec2 alignment, int positions)
    : Component(node) {
  node.SetSize(kNumberSize * Vec2(positions, 1));
  node.Add<RectMask>();
  Node& row = ui::Row(node, "Digits", ui::Fill(), 0, alignment);
  const auto addLabel = [color](Node& container) {
    return &ui::Group(container, "Digit").Add<Text>("", theme::kHeading.size, color);
  };
  for (int i = 0; i < positions; ++i) {
    Node& container = ui::Group(row, "Position", ui::Centered(kNumberSize));
    // Positions are created from the units up, so each new one goes to the front.
    container.SetSiblingIndex(0);
    _positions.push_back({&container, addLabel(container), addLabel(container)});
  }
  Reset();
}

void AnimatedNumber::Reset() {
  for (const Position& position : _positions) {
    position.container->SetActive(&position == &_positions.front());
    position.shown->SetText("");
    position.spare->SetText("");
  }
  _counting.Stop();
  _rolls.clear();
  _isJumping = false;
  _curNumber = _fromNumber = _toNumber = _speed = 0;
}

void AnimatedNumber::Change(int from, int to, float duration) {
  if (_isJumping && from == _fromNumber && to == _toNumber) return;

  const bool sameDirection =
      (to > from && _toNumber > _fromNumber) || (to < from && _toNumber < _fromNumber);
  // An extension keeps the number already reached and the old start. If 0 to 100 stands at 40,
  // Change(100, 200, 1) goes on from 40 with a step of 200 / 20 = 10.
  if (!(_isJumping && from == _toNumber && sameDirection)) _curNumber = _fromNumber = from;
  _toNumber = to;

  const auto different = static_cast<float>(_toNumber - _fromNumber);
  // From 0 to 130 in 1 s there are 20 ticks, and 6.5 is rounded up to 7; the nineteenth step is
  // cut short to land on 130.
  _speed = CeilToInt(different / std::max(duration / kRollingDuration, 1.0f));
  // A step of zero would never reach the target. Equal ends get -1, which Count clamps to the
  // target at once.
  if (_speed == 0) _speed = different > 0 ? 1 : -1;
  _isJumping = true;
}

void AnimatedNumber::StartAnimation() {
  if (!_isJumping) return;
  Display();
  _counting.Stop();
  _counting = StartRoutine(Count());
}

Routine AnimatedNumber::Count() {
  while (true) {
    _curNumber = _speed > 0 ? std::min(_curNumber + _speed, _toNumber)
                            : std::max(_curNumber + _speed, _toNumber);
    Display();
    if (_curNumber == _toNumber) break;
    co_await Delay(kRollingDuration);
  }
  // Cleared before the callback, so that a Change made there is not undone.
  _isJumping = false;
  if (OnComplete) OnComplete();
}

void AnimatedNumber::Display() {
  for (const Tween& roll : std::exchange(_rolls, {})) roll.Complete();

  const std::string digits = std::to_string(_curNumber);
  for (int i = 0; i < std::ssize(_positions); ++i) {
    const bool used = i < std::ssize(digits);
    _positions[i].container->SetActive(used);
    if (used) Roll(i, digits.rbegin()[i]);
  }
}

void AnimatedNumber::Roll(int index, char digit) {
  Position& position = _positions[index];
  const float entryY = _speed >= 0 ? kNumberSize.y : -kNumberSize.y;
  position.spare->SetText({digit});
  position.spare->node().SetAnchoredY(entryY);
  position.shown->node().SetAnchoredY(0);
  if (position.spare->text() == position.shown->text()) return;

  // Higher positions start later, and all arrive together.
  const float delay = std::min(kDelayPerPosition * static_cast<float>(index), kRollingDuration);
  for (const auto& [label, y] : {std::pair(position.shown, -entryY), {position.spare, 0.0f}}) {
    _rolls.push_back(TweenAnchoredY(label->node(), y, kRollingDuration - delay)
                         .SetDelay(delay)
                         .SetEase(Ease::InOutSine));
  }
  // The tweens already have their nodes, so the roles can swap while the labels still move.
  std::swap(position.shown, position.spare);
}

}  // namespace tessaly::shell
