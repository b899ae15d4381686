/*
 * A click fires two global events, and their order matters: the prompt has to be in the queue
 * before the second event asks for the oldest one to be shown.
 */
#include "economy/notifications/notification_trigger.h"

#include "frame/entity/pointer_events.h"
#include "frame/events/economy_events.h"
#include "frame/events/global_event_service.h"

namespace tessaly::economy {

NotificationTrigger::NotificationTrigger(Node& node, NotificationType notificationType)
    : EntityComponent(node), _notificationType(notificationType) {
  Handle<ClickEvent>(&NotificationTrigger::OnClickEvent);
}

void NotificationTrigger::OnClickEvent() {
  Fire(PushNotification{.notificationType = _notificationType});
  Fire(ShowNotificationPopup{});
}

}  // namespace tessaly::economy
