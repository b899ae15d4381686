#pragma once

#include "engine/input/pointer.h"
#include "frame/entity/entity_message.h"

namespace tessaly::inline frame {

enum class DragDirection { Vertical = 1, Horizontal = -1 };

/// What `UiPointerEventParser` makes of a pointer.
struct UiPointerEvent : EntityMessage {
  PointerData pointerData;
};

struct PointerDownEvent : UiPointerEvent {};
struct PointerUpEvent : UiPointerEvent {};
/// Follows `PointerUpEvent` unless a drag was captured.
struct ClickEvent : UiPointerEvent {};

/// Whoever captures it gets the rest of the drag. If nobody does, it bubbles once more with the
/// opposite direction.
struct DragBeginEvent : UiPointerEvent {
  DragDirection direction = DragDirection::Horizontal;
};
struct DragContinueEvent : UiPointerEvent {};
struct DragEndEvent : UiPointerEvent {};

}  // namespace tessaly::inline frame
