/*
 * Passes a request for another page up the tree, and subscribes the achievement badge to global
 * events.
 */
#include "browse/gallery/gallery_buttons.h"

#include "frame/boot/bootstrap.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "shell/root/root_messages.h"

namespace tessaly::browse {

GalleryViewGoButton::GalleryViewGoButton(Node& node, ViewType viewType)
    : EntityComponent(node), _viewType(viewType) {
  Handle<ClickEvent>(&GalleryViewGoButton::OnClickEvent);
}

void GalleryViewGoButton::OnClickEvent() const {
  shell::ViewTypeChanged request;
  request.targetViewType = _viewType;
  Bubble(request);
}

EventHandlerBindings GalleryViewAchiButtonControllor::GetHandlerBindings() {
  // The empty handler subscribes to the event but changes nothing when it arrives.
  return {Bind<RankVisualStateUpdated>([] {})};
}

Task<> GalleryViewAchiButtonControllor::ListenAfterStartup() {
  // Waits for startup to finish before it uses the event service, so events fired earlier don't
  // reach this listener.
  co_await Bootstrap::complete();
  Framework::Service<GlobalEventService>().AddListener(*this);
}

}  // namespace tessaly::browse
