/*
 * Animates a popup's opening and closing. Both animations live in `_sequence`, and each kills its
 * predecessor first, so two never drive the panel's scale together. `PopupBase::SetVisable(false)`
 * waits for the shrinking to end, and the shield stays up until the next `ZoomIn`.
 */
#include "economy/shop/zooming_popup.h"

#include "engine/tween/tweens.h"
#include "shell/theme/builders.h"

namespace tessaly::economy {
namespace {

constexpr float kClosedScale = 0.5f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.2f;

/// `Ease::OutElastic`, but with one slow swing in place of its quiver.
float Spring(float progress) {
  constexpr float kAmplitude = 1.05f;
  constexpr float kPeriodSeconds = 0.4f;
  if (progress >= 1) return 1;
  // The arcsine makes the curve start at exactly 0. At progress 0.4 the swing has decayed to
  // 0.0625, giving 1.0625, a slight overshoot. The early return lands on exactly 1.
  const float phase =
      2 * kPi * progress * kOpenSeconds / kPeriodSeconds - std::asin(1 / kAmplitude);
  return 1 + kAmplitude * std::exp2(-10 * progress) * std::sin(phase);
}

}  // namespace

ZoomingPopup::ZoomingPopup(Node& node, PopupType type, Node& panel, CanvasGroup& group)
    : PopupBase(node, type), _panel(panel), _group(group), _shield(ui::Group(node, "Shield")) {}

ViewType ZoomingPopup::location() const {
  const auto* location = dataAs<ViewType>();
  return location ? *location : ViewType::None;
}

void ZoomingPopup::ZoomIn() {
  _sequence.Kill();
  _shield.SetHitTarget(false);
  _group.SetAlpha(1);
  _panel.SetScale(kClosedScale);
  // `Spring` shapes the progress itself, so the tween's own easing must stay linear.
  _sequence = Tween(*this, kOpenSeconds, [this](float progress) {
                _panel.SetScale(Lerp(kClosedScale, 1.0f, Spring(progress)));
              }).SetEase(Ease::Linear);
}

void ZoomingPopup::ZoomOut() {
  // The exchange yields false on the first call alone.
  if (!std::exchange(_isBoot, true)) return Vanish();

  // A second tap would otherwise close the popup below, or buy again.
  _shield.SetHitTarget(true);
  _visible = false;
  _sequence.Kill();
  _sequence = Sequence(*this)
                  .Append(TweenScale(_panel, kClosedScale, kCloseSeconds))
                  .Join(TweenAlpha(_group, 0, kCloseSeconds))
                  .OnComplete([this] { Vanish(); });
}

void ZoomingPopup::Vanish() {
  _group.SetAlpha(0);
  _panel.SetScale(kClosedScale);
  PopupBase::SetVisable(false);
}

}  // namespace tessaly::economy
