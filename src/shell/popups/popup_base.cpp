/*
 * Registers a popup with the `PopupManager` once framework and manager are ready, and sends its
 * closing requests there. The manager calls back into `SetVisable`, so closing goes through its
 * stack instead of hiding the node directly.
 */
#include "shell/popups/popup_base.h"

#include "frame/boot/bootstrap.h"
#include "frame/framework.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::shell {

PopupBase::PopupBase(Node& node, PopupType type) : EntityComponent(node), _type(type) {
  Handle<CloseEvent>(&PopupBase::OnCloseEvent);
}

void PopupBase::SetVisable(bool visable) {
  _visible = visable;
  node().SetActive(visable);
}

void PopupBase::ClosePopupFunc() { Framework::Service<PopupManager>().Pop(); }

void PopupBase::OnCloseEvent(CloseEvent& event) {
  Capture(event);
  Framework::Service<PopupManager>().Pop();
}

Task<> PopupBase::Register() {
  co_await Bootstrap::frameworkReady();
  co_await Framework::ServiceReady<PopupManager>();
  // Registered before `AfterAwake`, so the manager already knows the popup when the derived class
  // sets itself up.
  Framework::Service<PopupManager>().SetInstanceForType(_type, *this);
  AfterAwake();
  SetVisable(false);
}

}  // namespace tessaly::shell
