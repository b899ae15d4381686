/*
 * Turns clicks into popup actions: one trigger opens a popup by type, one bubbles a `CloseEvent`,
 * and one pops whatever is on top.
 */
#include "shell/popups/popup_triggers.h"

#include "frame/framework.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::shell {

PopupTrigger::PopupTrigger(Node& node, PopupType popupType, ViewType location)
    : EntityComponent(node), popupType(popupType), location(location) {
  Handle<ClickEvent>(&PopupTrigger::OnClickEvent);
}

void PopupTrigger::OnClickEvent(ClickEvent&) {
  // The data is a `ViewType`, so the popup can read it with `dataAs<ViewType>()`.
  if (enabled()) Framework::Service<PopupManager>().PushType(popupType, location);
}

CloseTrigger::CloseTrigger(Node& node, bool result) : EntityComponent(node), result(result) {
  Handle<ClickEvent>([this] { Bubble(CloseEvent{.result = this->result}); });
}

PopupRemoveTrigger::PopupRemoveTrigger(Node& node) : EntityComponent(node) {
  Handle<ClickEvent>([] { Framework::Service<PopupManager>().Pop(); });
}

}  // namespace tessaly::shell
