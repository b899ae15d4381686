/*
 * Fills the failure popup with words for the cause, wires its two buttons and fades it in and out.
 * SetData chooses the words, and SetVisable runs the fade and switches the node on and off.
 */
#include "shell/loading/loading_failed_popup.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "shell/popups/popup_triggers.h"
#include "shell/theme/localize.h"

namespace tessaly::shell {
namespace {

struct Words {
  LoadingFailure::Cause cause;
  const char* icon;
  const char* message;
};

// SetData dereferences what it finds here without a check, so every Cause needs a row.
constexpr Words kWords[] = {
    {LoadingFailure::Cause::Connection, "cloud_off", "Popups/LoadingFailed/Message"},
    {LoadingFailure::Cause::DiskFull, "sd_card_alert", "Popups/LoadingFailed/DiskFull"},
};

}  // namespace

LoadingFailedPopup::LoadingFailedPopup(Node& node)
    : PopupBase(node, PopupType::LoadingFailed), _parts(LoadingFailedLayout::Build(node)) {
  _parts.group.SetAlpha(0);
  // It closes first, so that it is gone from the stack whatever the choice sets off.
  _parts.retry.Add<PopupRemoveTrigger>();
  _parts.retry.Add<LoadingFailedRetryButton>();
  _parts.cancel.Add<PopupRemoveTrigger>();
  _parts.cancel.Add<LoadingFailedCancelButton>();
}

void LoadingFailedPopup::SetData(std::any data) {
  // The argument is moved into the base, so the failure is read back through dataAs afterwards.
  PopupBase::SetData(std::move(data));
  const auto* failure = dataAs<LoadingFailure>();
  const auto cause = failure ? failure->cause : LoadingFailure::Cause::Connection;
  const Words& words = *std::ranges::find(kWords, cause, &Words::cause);
  _parts.icon.SetText(words.icon);
  _parts.message.SetTerm(words.message);
}

void LoadingFailedPopup::SetVisable(bool visable) {
  constexpr float kFadeSeconds = 0.25f;
  _visible = visable;
  // A fade-out left running would switch the node off after the popup had been shown again.
  KillTweens(_parts.group);
  // A second tap during the fade-out would start the picture twice.
  _parts.group.SetBlocksTouches(visable);
  if (visable) {
    node().SetActive(true);
    _parts.group.SetAlpha(0);
    TweenAlpha(_parts.group, 1, kFadeSeconds);
  } else {
    // The node stays active until the fade ends, or it would vanish at once.
    TweenAlpha(_parts.group, 0, kFadeSeconds).OnComplete([this] { node().SetActive(false); });
  }
}

}  // namespace tessaly::shell
