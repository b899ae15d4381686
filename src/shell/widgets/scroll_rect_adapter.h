#pragma once

#include "engine/layout/scroll_view.h"
#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"
#include "frame/visible.h"

namespace tessaly::shell {

/// The base of every scrolling list and pager: drives the scroll view on its node from pointer
/// messages. It takes a drag only along an axis that the view scrolls on and lets any other bubble
/// on, so that lists and pagers can nest.
class ScrollRectAdapter : public EntityComponent, public IVisible {
 public:
  explicit ScrollRectAdapter(Node& node);

  /// Found on first use, so a derived class may add it. Throws if the node has none by then.
  ScrollView& scrollRect() const;
  Node& content() const { return scrollRect().content(); }

  virtual bool visable() const { return _visible; }
  /// Switches the scroll view on or off. Hiding also ends a glide.
  void SetVisable(bool visable) override;

 protected:
  virtual void OnDragBeginEvent(DragBeginEvent& event);
  virtual void OnDragContinueEvent(DragContinueEvent& event);
  virtual void OnDragEndEvent(DragEndEvent& event);
  /// A touch halts a glide.
  virtual void OnPointerDownEvent(PointerDownEvent& event);
  virtual void OnPointerUpEvent(PointerUpEvent&) {}

  /// Of the last begin or step of a drag that it took.
  PointerData _previousUiPointerEvent;
  /// Set by a press or a drag, and cleared only by the end of a drag.
  bool _dragging = false;

 private:
  mutable ScrollView* _cachedScrollRect = nullptr;
  bool _visible = true;
};

}  // namespace tessaly::shell
