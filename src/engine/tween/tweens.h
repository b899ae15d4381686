#pragma once

// The usual tweens. Each starts from the value that its target has when it begins to play, after
// any delay, and belongs to its target: `KillTweens(node)` stops those that move that node.

#include <optional>

#include "engine/scene/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tessaly::inline engine {

/// Any property that can be read, written and blended: a float, a vector or a colour.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get&>>>
Tween TweenTo(const Owner& owner, Get get, Set set, std::type_identity_t<Value> to, float seconds) {
  return Tween(owner, seconds, [=, from = std::optional<Value>()](float progress) mutable {
    if (!from) from = get();
    set(Lerp(*from, to, progress));
  });
}

/// Between two given numbers.
Tween TweenValue(const Owner& owner, float from, float to, float seconds,
                 std::function<void(float)> set);

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds);
Tween TweenAnchoredX(Node& node, float to, float seconds);
Tween TweenAnchoredY(Node& node, float to, float seconds);
Tween TweenLocalPosition(Node& node, Vec2 to, float seconds);
Tween TweenLocalX(Node& node, float to, float seconds);
Tween TweenLocalY(Node& node, float to, float seconds);
Tween TweenWorldPosition(Node& node, Vec2 to, float seconds);
Tween TweenSizeDelta(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenScaleX(Node& node, float to, float seconds);
Tween TweenScaleY(Node& node, float to, float seconds);
/// The short way round.
Tween TweenRotation(Node& node, float toDegrees, float seconds);

Tween TweenAlpha(CanvasGroup& group, float to, float seconds);

template <class T>
concept Colored = std::derived_from<T, Owner> && requires(T target) { target.SetColor(Color{}); };

Tween TweenColor(Colored auto& target, Color to, float seconds) {
  return TweenTo(
      target, [&target] { return target.color(); },
      [&target](Color color) { target.SetColor(color); }, to, seconds);
}

Tween TweenAlpha(Colored auto& target, float to, float seconds) {
  return TweenTo(
      target, [&target] { return target.color().a; },
      [&target](float alpha) { target.SetColor(target.color().WithAlpha(alpha)); }, to, seconds);
}

}  // namespace tessaly::inline engine
