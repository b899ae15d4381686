#pragma once

// The buttons on which the player asks for a rewarded video. Add one to the node of a button.

#include "engine/async/task.h"
#include "frame/entity/entity_component.h"
#include "frame/events/event_listener.h"
#include "frame/events/picture_events.h"
#include "shell/widgets/reporting_button.h"

namespace tessaly::gameplay {

enum class WatchButtonType { old_Button, new_Button };

/// Trades a video for two hints. The old kind is always on offer, except to a VIP and to those who
/// get the new kind; that one comes and goes by its `WatchButtonControllor`.
class GameViewWatchButton final : public EntityComponent, public IGlobalEventListener {
 public:
  GameViewWatchButton(Node& node, WatchButtonType watchButtonType);

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void UpdateVisual();
  Task<> OnClickEvent();

  WatchButtonType _watchButtonType;
};

/// Trades a video for the gift's three hints, and closes the popup around it.
class TrippleRewardTrigger final : public EntityComponent {
 public:
  explicit TrippleRewardTrigger(Node& node);

 private:
  Task<> OnClickEvent();
};

/// Asks the level-clear screen to start the video that removes the watermark.
using RemoveConfirmButton = shell::ReportingButton<PurchaseWatermarkRemoval>;

}  // namespace tessaly::gameplay
