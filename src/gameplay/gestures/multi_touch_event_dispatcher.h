#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "frame/entity/entity_component.h"
#include "gameplay/gestures/multi_touch_events.h"

namespace tessaly::gameplay {

/// Turns the raw input of up to two fingers into gestures, and sends those to the handlers on its
/// own node. A third finger is ignored.
class MultiTouchEventDispatcher final : public EntityComponent, public PointerHandler {
 public:
  enum class TouchState { Idle, Hold, Drag, Pinch };

  explicit MultiTouchEventDispatcher(Node& node);

  TouchState state() const { return _state; }
  /// Forgets the fingers.
  void ResetState();

  void OnPointerDown(const PointerData& pointer) override;
  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  bool takesPinches() const override { return true; }

 private:
  struct TouchInfo {
    int touchId;
    Vec2 startPos;
    Vec2 lastPos;
  };

  /// The latest movement, which tells a swipe from a slow release.
  struct Motion {
    Vec2 dragDelta{0};
    float dragDeltaTime = 0;
    float dragAcc = 0;
    double lastDragTime = 0;

    void Note(Vec2 delta);
    bool isSwipe() const;
  };

  /// Notes what the pointer pressed, and returns its finger if that is tracked.
  TouchInfo* Track(const PointerData& pointer);
  TouchInfo& OtherThan(const TouchInfo& finger);
  Routine HoldCheck();
  void DragOne(TouchInfo finger, const PointerData& pointer);
  void DragTwo(TouchInfo finger, TouchInfo other, Vec2 position);
  void LiftOneOfTwo(TouchInfo& remaining);
  void LiftLast(Vec2 position);

  template <class Message>
  void SendEvent();

  std::vector<TouchInfo> _touchInfoList;
  TouchState _state = TouchState::Idle;
  Motion _motion;
  MultiTouchEventData _cachedEventData;
  RoutineHandle _holdCheck;
};

}  // namespace tessaly::gameplay
