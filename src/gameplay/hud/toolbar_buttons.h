#pragma once

// What a click means on the plain buttons of the game view and the level-clear screen. Add one to
// the node of a button.

#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"
#include "gameplay/hud/hud_messages.h"
#include "shell/root/root_messages.h"

namespace tessaly::gameplay {

/// Bubbles a message on every click.
template <class Message>
class BubblingButton : public EntityComponent {
 public:
  explicit BubblingButton(Node& node) : EntityComponent(node) {
    Handle<ClickEvent>([this] { OnClickEvent(); });
  }

 protected:
  virtual void OnClickEvent() { Bubble(Message{}); }
};

using GameViewTryBackButton = BubblingButton<GameViewTryBackButtonClickEvent>;
using GameViewContinueButton = BubblingButton<shell::GameViewContinueButtonClickEvent>;
using GameViewReplayButton = BubblingButton<GameViewReplayButtonClickEvent>;
using GameViewSaveButton = BubblingButton<GameViewSaveButtonClickEvent>;
using GameViewShareButton = BubblingButton<GameViewShareButtonClickEvent>;

/// Fires `PictureExitClicked` after its message.
class GameViewBackButton final : public BubblingButton<GameViewBackButtonClickEvent> {
 public:
  using BubblingButton::BubblingButton;

 private:
  void OnClickEvent() override;
};

/// Opens the shop over the picture.
class GameViewShopButton final : public EntityComponent {
 public:
  explicit GameViewShopButton(Node& node);
};

/// Opens the popup that offers a video in exchange for the watermark.
class GameViewRemoveWatermarkButton final : public EntityComponent {
 public:
  explicit GameViewRemoveWatermarkButton(Node& node);
};

}  // namespace tessaly::gameplay
