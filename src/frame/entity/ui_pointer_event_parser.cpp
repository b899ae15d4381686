/*
 * Turns pointer callbacks into bubbling messages and remembers in _dragTarget who captured the
 * drag. A press clears it, the start of a drag fills it, and later moves and the release go by it.
 */
#include "frame/entity/ui_pointer_event_parser.h"

namespace tessaly::inline frame {
namespace {

template <class Event>
Event With(const PointerData& pointer) {
  Event event;
  event.pointerData = pointer;
  return event;
}

}  // namespace

DragDirection UiPointerEventParser::CalculateDirection(Vec2 moveDelta) {
  constexpr float kSteepDegrees = 30;
  // A delta of (10, 5) gives about 27 degrees and is horizontal, (10, 6) about 31 and is vertical.
  // Leftwards, (-10, 5) gives about 153, beyond 150, so it is horizontal again.
  const float angle = std::abs(Degrees(std::atan2(moveDelta.y, moveDelta.x)));
  const bool steep = angle > kSteepDegrees && angle < 180 - kSteepDegrees;
  return steep ? DragDirection::Vertical : DragDirection::Horizontal;
}

DragDirection UiPointerEventParser::OppositeDirection(DragDirection direction) {
  return direction == DragDirection::Vertical ? DragDirection::Horizontal : DragDirection::Vertical;
}

void UiPointerEventParser::OnPointerDown(const PointerData& pointer) {
  // Without this, a plain tap after a captured drag would end in DragEndEvent instead of
  // ClickEvent.
  _dragTarget = nullptr;
  Bubble(With<PointerDownEvent>(pointer));
}

void UiPointerEventParser::OnBeginDrag(const PointerData& pointer) {
  auto begin = With<DragBeginEvent>(pointer);
  begin.direction = CalculateDirection(pointer.delta);
  _dragTarget = Bubble(begin);
  if (_dragTarget) return;

  // If the second offer finds no captor either, moves are ignored and the release counts as a
  // click.
  begin.direction = OppositeDirection(begin.direction);
  _dragTarget = Bubble(begin);
}

void UiPointerEventParser::OnDrag(const PointerData& pointer) {
  if (_dragTarget) BubbleTo(*_dragTarget, With<DragContinueEvent>(pointer));
}

void UiPointerEventParser::OnPointerUp(const PointerData& pointer) {
  Bubble(With<PointerUpEvent>(pointer));
  if (_dragTarget) {
    BubbleTo(*_dragTarget, With<DragEndEvent>(pointer));
  } else {
    Bubble(With<ClickEvent>(pointer));
  }
}

}  // namespace tessaly::inline frame
