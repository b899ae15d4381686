/*
 * Drives the popups through `SetVisable` and announces each change with an event. Both the
 * registry and the stack hold weak references, so a destroyed popup simply drops out: `top` skips
 * it and `Unstack` sweeps it away.
 */
#include "shell/popups/popup_manager.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

#include "frame/events/global_event_service.h"
#include "frame/events/screen_events.h"

namespace tessaly::shell {

void PopupManager::SetInstanceForType(PopupType type, PopupBase& popup) {
  Weak<PopupBase>& slot = _registeredPopups[type];
  // Only a living popup blocks the slot, so a type can be registered again after its popup was
  // destroyed.
  if (slot) {
    throw std::logic_error(fmt::format("Duplicate instance for popup #{} !!", NameOf(type)));
  }
  slot = &popup;
}

void PopupManager::PushType(PopupType type, std::any data) {
  PopupBase* popup = _registeredPopups[type].get();
  if (!popup) return;

  // A popup that is already open is hidden first, so it sees a full close and reopen, though no
  // `PopupPop` is fired.
  if (popup->visable()) popup->SetVisable(false);
  // This also removes dead entries, which `DrawOverOpenPopups` relies on when it dereferences each
  // one.
  Unstack(*popup);
  DrawOverOpenPopups(popup->node());
  popup->SetData(std::move(data));
  popup->SetVisable(true);
  _popupStack.emplace_back(popup);
  Fire(PopupPush{type});
}

void PopupManager::Pop() {
  PopupBase* popup = top();
  if (!popup) return;

  // A popup may open another as it hides, so it is this one that goes, not whichever is on top.
  popup->SetVisable(false);
  Unstack(*popup);
  Fire(PopupPop{popup->popupType()});
}

bool PopupManager::TryClosePopup() {
  PopupBase* popup = top();
  if (popup) popup->ClosePopupFunc();
  return popup != nullptr;
}

PopupBase* PopupManager::top() const {
  for (const auto& popup : _popupStack | std::views::reverse) {
    if (popup) return popup.get();
  }
  return nullptr;
}

bool PopupManager::IsOpen(PopupType type) const {
  return std::ranges::any_of(
      _popupStack, [type](const auto& popup) { return popup && popup->popupType() == type; });
}

// Only the first hold and the last release fire an event. After two holds, the first release takes
// the count from 2 to 1 in silence, and the second hides the mask. The second hold's
// `withAnimation` is ignored.
void PopupManager::PutBlocking(bool withAnimation) {
  if (_blockingRefCount++ == 0) Fire(ToggleTouchEventIntercptor{true, withAnimation});
}

void PopupManager::RemoveBlocking() {
  // A release without a hold is ignored, so the count never goes below zero.
  if (!blocking()) return;
  if (--_blockingRefCount == 0) Fire(ToggleTouchEventIntercptor{});
}

void PopupManager::Unstack(const PopupBase& popup) {
  std::erase_if(_popupStack, [&popup](const auto& open) { return !open || open.get() == &popup; });
}

void PopupManager::DrawOverOpenPopups(Node& node) const {
  for (const auto& open : _popupStack) {
    const Node& other = open->node();
    if (other.parent() == node.parent() && other.siblingIndex() > node.siblingIndex()) {
      // The others move down, rather than this one up past a prompt or whatever else lies above.
      open->node().SetSiblingIndex(node.siblingIndex());
    }
  }
}

}  // namespace tessaly::shell
