/*
 * Builds the usual tweens from pairs of a getter and a setter. TweenVector and TweenAxis bind a
 * pair of RectTransform members to a node and pass them to TweenTo, which reads the start value
 * when progress first arrives and writes a blend from then on. The lambdas that read and write a
 * target hold it by reference, and that target is also the tween's owner.
 */
#include "engine/tween/tweens.h"

namespace tessaly::inline engine {
namespace {

using Getter = Vec2 (RectTransform::*)() const;
using Setter = void (RectTransform::*)(Vec2);

constexpr int kX = 0;
constexpr int kY = 1;

Tween TweenVector(Node& node, Getter get, Setter set, Vec2 to, float seconds) {
  return TweenTo(
      node, [&node, get] { return (node.*get)(); },
      [&node, set](Vec2 value) { (node.*set)(value); }, to, seconds);
}

/// Leaves the other axis free for another tween.
Tween TweenAxis(Node& node, Getter get, Setter set, int axis, float to, float seconds) {
  const auto write = [&node, get, set, axis](float value) {
    // Read anew at each step, so x and y tweens of one property can run together; a copy from the
    // start would undo the other's progress.
    Vec2 vector = (node.*get)();
    vector[axis] = value;
    (node.*set)(vector);
  };
  return TweenTo(node, [&node, get, axis] { return (node.*get)()[axis]; }, write, to, seconds);
}

}  // namespace

Tween TweenValue(const Owner& owner, float from, float to, float seconds,
                 std::function<void(float)> set) {
  // The start is fixed here rather than read from a target, so a delay makes no difference to it.
  return TweenTo(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds) {
  // Writes both axes, so if a TweenAnchoredX plays at the same time, the one made later wins,
  // being stepped later.
  return TweenVector(node, &Node::anchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(Node& node, float to, float seconds) {
  return TweenAxis(node, &Node::anchoredPosition, &Node::SetAnchoredPosition, kX, to, seconds);
}

Tween TweenAnchoredY(Node& node, float to, float seconds) {
  return TweenAxis(node, &Node::anchoredPosition, &Node::SetAnchoredPosition, kY, to, seconds);
}

Tween TweenLocalPosition(Node& node, Vec2 to, float seconds) {
  return TweenVector(node, &Node::localPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenLocalX(Node& node, float to, float seconds) {
  return TweenAxis(node, &Node::localPosition, &Node::SetLocalPosition, kX, to, seconds);
}

Tween TweenLocalY(Node& node, float to, float seconds) {
  return TweenAxis(node, &Node::localPosition, &Node::SetLocalPosition, kY, to, seconds);
}

Tween TweenWorldPosition(Node& node, Vec2 to, float seconds) {
  return TweenVector(node, &Node::worldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween TweenSizeDelta(Node& node, Vec2 to, float seconds) {
  return TweenVector(node, &Node::sizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
  return TweenVector(node, &Node::scale, &Node::SetScale, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) {
  return TweenScale(node, Vec2(to), seconds);
}

Tween TweenScaleX(Node& node, float to, float seconds) {
  return TweenAxis(node, &Node::scale, &Node::SetScale, kX, to, seconds);
}

Tween TweenScaleY(Node& node, float to, float seconds) {
  return TweenAxis(node, &Node::scale, &Node::SetScale, kY, to, seconds);
}

Tween TweenRotation(Node& node, float toDegrees, float seconds) {
  // The same angle as now, told within half a turn of the goal.
  const auto nearGoal = [&node, toDegrees] {
    // std::remainder gives -180 to 180. From 350 to 10 degrees it is -20, so the tween runs from
    // -10 to 10 rather than back through 340 degrees.
    return toDegrees + std::remainder(node.rotation() - toDegrees, 360.0f);
  };
  return TweenTo(
      node, nearGoal, [&node](float degrees) { node.SetRotation(degrees); }, toDegrees, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
  // The group itself is the owner, so KillTweens has to be given the group to stop this one.
  return TweenTo(
      group, [&group] { return group.alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); },
      to, seconds);
}

}  // namespace tessaly::inline engine
