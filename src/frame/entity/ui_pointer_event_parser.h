#pragma once

#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"

namespace tessaly::inline frame {

/// Makes its node touchable, and turns the pointer's callbacks into messages that bubble from it.
/// So a card, the vertical list around it and the horizontal pager around that each get the taps
/// and drags that are meant for them.
class UiPointerEventParser : public EntityComponent, public PointerHandler {
 public:
  explicit UiPointerEventParser(Node& node) : EntityComponent(node) { node.SetHitTarget(true); }

  /// Vertical when the movement is steeper than 30 degrees.
  static DragDirection CalculateDirection(Vec2 moveDelta);
  static DragDirection OppositeDirection(DragDirection direction);

  void OnPointerDown(const PointerData& pointer) override;
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;

 private:
  Weak<Entity> _dragTarget;
};

}  // namespace tessaly::inline frame
