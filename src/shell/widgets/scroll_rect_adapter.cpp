/*
 * Passes pointer messages on to the scroll view of the same node. The begin of a drag decides
 * whether this view takes it; the later steps and the end are forwarded without another test.
 */
#include "shell/widgets/scroll_rect_adapter.h"

#include <stdexcept>

namespace tessaly::shell {

ScrollRectAdapter::ScrollRectAdapter(Node& node) : EntityComponent(node) {
  Handle<DragBeginEvent>(&ScrollRectAdapter::OnDragBeginEvent);
  Handle<DragContinueEvent>(&ScrollRectAdapter::OnDragContinueEvent);
  Handle<DragEndEvent>(&ScrollRectAdapter::OnDragEndEvent);
  Handle<PointerDownEvent>(&ScrollRectAdapter::OnPointerDownEvent);
  Handle<PointerUpEvent>(&ScrollRectAdapter::OnPointerUpEvent);
}

ScrollView& ScrollRectAdapter::scrollRect() const {
  if (!_cachedScrollRect) _cachedScrollRect = node().Get<ScrollView>();
  if (!_cachedScrollRect) throw std::logic_error(node().name() + " has no scroll view");
  return *_cachedScrollRect;
}

void ScrollRectAdapter::SetVisable(bool visable) {
  // The flag starts out true, so showing a fresh adapter returns here and does not look for the
  // scroll view.
  if (std::exchange(_visible, visable) == visable) return;
  scrollRect().SetEnabled(visable);
  if (!visable) scrollRect().StopMovement();
}

void ScrollRectAdapter::OnDragBeginEvent(DragBeginEvent& event) {
  const ScrollSettings& axes = scrollRect().settings;
  // A view that scrolls only vertically leaves here on a horizontal drag, before Capture, so a
  // pager around it can still take the drag.
  if (!(event.direction == DragDirection::Vertical ? axes.vertical : axes.horizontal)) return;

  Capture(event);
  scrollRect().BeginDrag(event.pointerData);
  _dragging = true;
  _previousUiPointerEvent = event.pointerData;
}

void ScrollRectAdapter::OnDragContinueEvent(DragContinueEvent& event) {
  scrollRect().Drag(event.pointerData);
  _previousUiPointerEvent = event.pointerData;
}

void ScrollRectAdapter::OnDragEndEvent(DragEndEvent&) {
  scrollRect().EndDrag();
  _dragging = false;
}

void ScrollRectAdapter::OnPointerDownEvent(PointerDownEvent&) {
  scrollRect().StopMovement();
  _dragging = true;
}

}  // namespace tessaly::shell
