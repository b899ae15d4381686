/*
 * Fades the button in when the picture's focus changes and out when it is reset, driven by global
 * events.
 */
#include "gameplay/hud/game_view_reset_button.h"

#include "engine/tween/tweens.h"
#include "frame/events/events.h"

namespace tessaly::gameplay {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

GameViewResetButton::GameViewResetButton(Node& node)
    : BubblingButton(node), _group(node.Add<CanvasGroup>(0.0f)) {
  // Starts inactive and at alpha 0, the state from which `Show` begins its fade.
  node.SetActive(false);
  ListenWhenReady(*this);
}

EventHandlerBindings GameViewResetButton::GetHandlerBindings() {
  return {Bind<PictureFocusChanged>(&GameViewResetButton::Show),
          Bind<PictureFocusReset>(&GameViewResetButton::Hide)};
}

void GameViewResetButton::Show() {
  if (node().active()) return;
  node().SetActive(true);
  KillTweens(_group);
  TweenAlpha(_group, 1, kFadeSeconds);
}

void GameViewResetButton::Hide() {
  KillTweens(_group);
  // The node is switched off only after the fade, or the button would vanish at once.
  TweenAlpha(_group, 0, kFadeSeconds).OnComplete([this] { node().SetActive(false); });
}

}  // namespace tessaly::gameplay
