#pragma once

#include "engine/scene/canvas_group.h"
#include "frame/events/event_listener.h"
#include "gameplay/hud/toolbar_buttons.h"

namespace tessaly::gameplay {

/// The button that brings the whole picture back into view. It is there only while the view has
/// been zoomed or has moved to a hint.
class GameViewResetButton final : public BubblingButton<GameViewResetButtonClickEvent>,
                                  public IGlobalEventListener {
 public:
  explicit GameViewResetButton(Node& node);

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void Show();
  void Hide();

  CanvasGroup& _group;
};

}  // namespace tessaly::gameplay
