/*
 * Gives three game view buttons their click behaviour. The back button extends the handler it
 * inherits, while the other two register their own and push a popup.
 */
#include "gameplay/hud/toolbar_buttons.h"

#include "frame/events/events.h"
#include "frame/framework.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::gameplay {

void GameViewBackButton::OnClickEvent() {
  BubblingButton::OnClickEvent();
  // Listeners of the bubbled message have had their turn by now.
  Fire(PictureExitClicked{});
}

GameViewShopButton::GameViewShopButton(Node& node) : EntityComponent(node) {
  Handle<ClickEvent>([] {
    Framework::Service<shell::PopupManager>().PushType(PopupType::Shop, ViewType::GameView);
  });
}

GameViewRemoveWatermarkButton::GameViewRemoveWatermarkButton(Node& node) : EntityComponent(node) {
  Handle<ClickEvent>(
      [] { Framework::Service<shell::PopupManager>().PushType(PopupType::RemoveConfirm); });
}

}  // namespace tessaly::gameplay
