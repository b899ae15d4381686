/*
 * Turns each `ShowToastMessage` into one run of a sequence that fades and tilts the pill in,
 * waits, and takes it out again. The node is active only during a run, and the sequence's last
 * step switches it off.
 */
#include "shell/overlays/toast_view.h"

#include "engine/tween/tweens.h"
#include "frame/events/global_event_service.h"
#include "shell/theme/art.h"

namespace tessaly::shell {
namespace {

constexpr float kTiltDegrees = 3;

}  // namespace

ToastView::ToastView(Node& node) : Component(node), _parts(ToastLayout::Build(node)) {
  node.SetActive(false);
  ListenWhenReady(*this);
}

const Sprite& ToastView::GetTypeIconSprite(ShowToastMessage::MessageType type) {
  switch (type) {
    using enum ShowToastMessage::MessageType;
    case PurchaseFailed:
    case NetworkError:
    case PermissionDenied:
    case ImageSaveFailed:
    case GameStartFailed:
    case NoAdFill:
      return theme::GetSprite("ui/warning");
    // A type that is not listed above gets the neutral icon.
    default:
      return theme::GetSprite("ui/info");
  }
}

EventHandlerBindings ToastView::GetHandlerBindings() {
  return {Bind<ShowToastMessage>(&ToastView::OnShowToast)};
}

void ToastView::OnShowToast(const ShowToastMessage& message) {
  node().SetActive(true);
  _parts.uiText.SetText(message.toastText());
  _parts.typeIcon.SetSprite(GetTypeIconSprite(message.type));
  _parts.group.SetAlpha(0);
  _parts.contentRect.SetRotation(kTiltDegrees);

  // The previous toast's sequence has to go, or its final callback would hide this one too early.
  KillTweens(*this);
  // Half a second in, the message's duration, and half a second out: a duration of 2 takes 3
  // seconds in all. On the way out the fade waits 0.3 seconds and ends with the tilt.
  Sequence(*this)
      .Append(TweenAlpha(_parts.group, 1, 0.3f))
      .Join(TweenRotation(_parts.contentRect, 0, 0.5f).SetEase(Ease::OutBack))
      .AppendInterval(message.duration)
      .Append(TweenRotation(_parts.contentRect, kTiltDegrees, 0.5f).SetEase(Ease::InBack))
      .Join(TweenAlpha(_parts.group, 0, 0.2f).SetDelay(0.3f).SetEase(Ease::Linear))
      .AppendCallback([this] { node().SetActive(false); });
}

}  // namespace tessaly::shell
