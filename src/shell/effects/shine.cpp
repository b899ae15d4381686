/*
 * Builds a gleam bar clipped by a mask inside the button and runs an endless sequence that scales
 * the button, then slides the bar across.
 */
#include "shell/effects/shine.h"

#include "engine/scene/rect_mask.h"
#include "engine/tween/tweens.h"
#include "shell/theme/builders.h"

namespace tessaly::shell {
namespace {

constexpr float kSwollen = 1.1f;
constexpr float kStartDelay = 0.5f;

Node& AddShineBar(Node& button) {
  // The mask is square, so it stops short of the button's round ends.
  const float height = button.size().y;
  // A 200 by 100 button gets insets of 35, a 100 by 100 one gets 20.
  const float inset = std::min(height * 0.35f, button.size().x * 0.2f);
  Node& mask = ui::Group(button, "ShineMask", ui::Fill({.left = inset, .right = inset}));
  mask.Add<RectMask>();
  return ui::Art(mask, "ShineBar", ui::Centered(Vec2(height)), "ui/shine").node();
}

}  // namespace

// The size is read once, here. At 200 by 100 the bar starts at -150, its right edge just touching
// the button's left one, and ends at 150.
PulseAndShine::PulseAndShine(Node& node, const Rhythm& rhythm)
    : Component(node),
      _rhythm(rhythm),
      _shineBar(AddShineBar(node)),
      _shineStartX(-(node.size().x + node.size().y) / 2),
      _shineEndX(-_shineStartX) {
  _shineBar.SetAnchoredX(_shineStartX);
}

void PulseAndShine::PlayAnimation(bool isOn) {
  // Killed tweens leave things where they were, so the bar and the scale are put back by hand.
  KillTweens(*this);
  _shineBar.SetAnchoredX(_shineStartX);
  node().SetScale(1);
  if (!isOn) return;

  const Sequence loop(*this);
  for (const float scale : {kSwollen, 1.0f, kSwollen, 1.0f}) {
    loop.Append(TweenScale(node(), scale, _rhythm.pulseSeconds).SetEase(Ease::Linear));
  }
  loop.Append(
          TweenAnchoredX(_shineBar, _shineEndX, _rhythm.shineSeconds).SetEase(_rhythm.shineEase))
      .AppendCallback([this] { _shineBar.SetAnchoredX(_shineStartX); })
      .AppendInterval(_rhythm.pauseSeconds)
      .SetDelay(kStartDelay)
      .SetLoops(Tween::kForever);
}

}  // namespace tessaly::shell
