/*
 * Shows and hides the touch-catching layer in answer to `ToggleTouchEventIntercptor`. Without
 * animation the node is just switched on and off. With it, two sequences run side by side: an
 * endless bounce of the drop, and a fade that is kept in its own member so that it can be replaced
 * while the bounce goes on.
 */
#include "shell/overlays/touch_mask.h"

#include "engine/tween/tweens.h"
#include "frame/events/global_event_service.h"

namespace tessaly::shell {
namespace {

constexpr float kDropHeight = 150;
constexpr int kStraightRadius = -10000;
constexpr int kBentRadius = -400;

}  // namespace

TouchMask::TouchMask(Node& node) : Component(node), _parts(TouchMaskLayout::Build(node)) {
  _parts.loadingImage.SetNativeSize();
  node.SetActive(false);
  ListenWhenReady(*this);
}

// Hiding depends on `_playAnimation` as well: an animated mask fades out first and switches its
// node off at the end, a plain one goes at once.
void TouchMask::SetVisable(bool visable) {
  _visible = visable;
  if (visable) {
    Show();
    if (_playAnimation) PlayLoadingAnimation();
  } else if (_playAnimation) {
    StopLoadingAnimation();
  } else {
    Hide();
  }
}

EventHandlerBindings TouchMask::GetHandlerBindings() {
  return {Bind<ToggleTouchEventIntercptor>(&TouchMask::OnToggleTouchMask)};
}

void TouchMask::OnToggleTouchMask(const ToggleTouchEventIntercptor& event) {
  // Only a showing event sets the flag. `PopupManager` sends a default event to hide, and the mask
  // must leave in the way it came.
  if (event.visible) _playAnimation = event.withAnimation;
  SetVisable(event.visible);
}

void TouchMask::Show() {
  node().SetActive(true);
  // This also kills a fade-out that is still running, whose completion would hide the mask that is
  // being shown.
  KillTweens(*this);
  _parts.mask.SetAlpha(0);
  _parts.label.SetAlpha(0);
  _parts.textModifier.SetRadius(kStraightRadius);
  _parts.loadingImage.SetAlpha(0);
  _parts.loadingImage.node().SetAnchoredY(kDropHeight);
  _parts.loadingImage.node().SetScale(1);
}

void TouchMask::Hide() {
  KillTweens(*this);
  node().SetActive(false);
}

void TouchMask::PlayLoadingAnimation() {
  Fade(0.8f, 0.2f, 1);

  Node& sign = _parts.loadingImage.node();
  // One round takes 1.25 seconds. The fall lasts 0.4, and the squash runs from 0.3 to 0.6,
  // starting just before the landing. Then come 0.15 to regain shape, 0.3 to rise and a pause of
  // 0.2. Height, scale and radius end where `Show` put them, so the loop has no jump.
  Sequence(*this)
      .Append(TweenAnchoredY(sign, 0, 0.4f).SetEase(Ease::InCubic))
      .Join(TweenScale(sign, {1, 0.6f}, 0.3f).SetDelay(0.3f).SetEase(Ease::OutCubic))
      .Join(BendLabel(kBentRadius, 0.25f).SetEase(Ease::OutCubic))
      .Append(TweenScale(sign, 1, 0.15f).SetEase(Ease::InQuad))
      .Append(TweenAnchoredY(sign, kDropHeight, 0.3f).SetEase(Ease::InOutQuad))
      .Join(BendLabel(kStraightRadius, 0.3f).SetEase(Ease::InOutQuad))
      .AppendInterval(0.2f)
      .SetLoops(Tween::kForever);
}

void TouchMask::StopLoadingAnimation() {
  // The bounce goes on during the fade, until `Hide` kills it.
  Fade(0, 0.3f, 0).OnComplete([this] { Hide(); });
}

Sequence TouchMask::Fade(float maskAlpha, float maskSeconds, float signAlpha) {
  constexpr float kSignSeconds = 0.3f;
  _fade.Kill();
  const Sequence fade(*this);
  _fade = fade;
  return fade.Append(TweenAlpha(_parts.mask, maskAlpha, maskSeconds).SetEase(Ease::Linear))
      .Join(TweenAlpha(_parts.loadingImage, signAlpha, kSignSeconds).SetEase(Ease::Linear))
      .Join(TweenAlpha(_parts.label, signAlpha, kSignSeconds).SetEase(Ease::Linear));
}

// Tweens a whole-number radius through floats, rounding at each step.
Tween TouchMask::BendLabel(int radius, float seconds) {
  return TweenTo(
      *this, [this] { return static_cast<float>(_parts.textModifier.radius()); },
      [this](float value) { _parts.textModifier.SetRadius(RoundToInt(value)); },
      static_cast<float>(radius), seconds);
}

}  // namespace tessaly::shell
