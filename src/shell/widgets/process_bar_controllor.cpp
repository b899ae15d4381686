/*
 * Fades a small bar in and out and tweens its width. Fade and width are separate tweens on
 * separate targets, so each can be replaced without disturbing the other.
 */
#include "shell/widgets/process_bar_controllor.h"

#include "engine/tween/tweens.h"
#include "shell/theme/builders.h"

namespace tessaly::shell {
namespace {

constexpr float kRim = 6;
constexpr float kSeconds = 0.3f;

// Empty is 21 wide, slightly more than the height, so the bar keeps its round ends; half is 123
// and full is 225.
constexpr Vec2 BarSize(float value) { return {21 + 204 * value, 20}; }

Node& AddBar(Node& node) {
  // Set first, because the radius of the track is half this height.
  node.SetSize(BarSize(1) + 2 * kRim);
  ui::Card(node, "Track", ui::Fill(), node.size().y / 2);
  const ui::Placement place = ui::At(Anchor::kLeft, {kRim, 0}, BarSize(0));
  return ui::Box(node, "Bar", place, theme::kAccent, theme::kPillRadius).node();
}

}  // namespace

ProcessBarControllor::ProcessBarControllor(Node& node)
    : Component(node), _fadeGroup(node.Add<CanvasGroup>(0)), _bar(AddBar(node)) {}

void ProcessBarControllor::Reset() {
  KillTweens(_fadeGroup);
  KillTweens(_bar);
  _fadeGroup.SetAlpha(0);
  _bar.SetSizeDelta(BarSize(0));
}

void ProcessBarControllor::UpdateProgress(float value) {
  KillTweens(_bar);
  TweenSizeDelta(_bar, BarSize(value), kSeconds).SetEase(Ease::Linear);
}

void ProcessBarControllor::Show() {
  Reset();
  FadeTo(1);
}

void ProcessBarControllor::Hide() {
  // Stops the bar where it is while it fades.
  KillTweens(_bar);
  FadeTo(0);
}

void ProcessBarControllor::FadeTo(float alpha) {
  KillTweens(_fadeGroup);
  TweenAlpha(_fadeGroup, alpha, kSeconds).SetEase(Ease::Linear);
}

}  // namespace tessaly::shell
