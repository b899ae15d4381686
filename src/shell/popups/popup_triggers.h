#pragma once

// What a button needs in order to open or close a popup.

#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"
#include "frame/enums.h"

namespace tessaly::shell {

/// While enabled, opens a popup on a click and tells it where it was opened from.
class PopupTrigger : public EntityComponent {
 public:
  PopupTrigger(Node& node, PopupType popupType, ViewType location = ViewType::None);

  PopupType popupType;
  ViewType location;

 protected:
  virtual void OnClickEvent(ClickEvent& event);
};

/// On a click, asks the popup around it to close, with the player's answer.
class CloseTrigger : public EntityComponent {
 public:
  explicit CloseTrigger(Node& node, bool result = true);

  bool result;
};

/// The same, where there is no question to answer.
class PopupClose final : public CloseTrigger {
 public:
  explicit PopupClose(Node& node) : CloseTrigger(node) {}
};

/// On a click, pops the top popup without asking it.
class PopupRemoveTrigger final : public EntityComponent {
 public:
  explicit PopupRemoveTrigger(Node& node);
};

}  // namespace tessaly::shell
