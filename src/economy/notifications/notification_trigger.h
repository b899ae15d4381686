#pragma once

#include "frame/entity/entity_component.h"
#include "frame/enums.h"

namespace tessaly::economy {

/// A button that queues a prompt and asks for the queue to be shown.
class NotificationTrigger final : public EntityComponent {
 public:
  NotificationTrigger(Node& node, NotificationType notificationType);

 private:
  void OnClickEvent();

  NotificationType _notificationType;
};

}  // namespace tessaly::economy
