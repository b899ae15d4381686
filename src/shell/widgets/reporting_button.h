#pragma once

#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/global_event_service.h"

namespace tessaly::shell {

/// Reports a click as an event of the bus.
template <EventRecord Record>
class ReportingButton final : public EntityComponent {
 public:
  explicit ReportingButton(Node& node) : EntityComponent(node) {
    Handle<ClickEvent>([] { Fire(Record{}); });
  }
};

}  // namespace tessaly::shell
