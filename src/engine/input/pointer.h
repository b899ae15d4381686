#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace tessaly::inline engine {

/// One finger, or the mouse, from press to release. Positions are screen pixels, y upward.
struct PointerData {
  int id = 0;
  Vec2 position{0};
  /// The movement since this pointer's previous callback.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// The hit target that was pressed.
  Weak<Node> pressed;
  /// It has moved past the drag threshold.
  bool dragging = false;
};

/// For components that take raw pointer input. A press goes to the nearest enabled handler at or
/// above the hit target, and the rest of that pointer's life follows it there.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerData&) {}
  /// Followed by `OnDrag` in the same frame.
  virtual void OnBeginDrag(const PointerData&) {}
  /// At most once a frame.
  virtual void OnDrag(const PointerData&) {}
  /// Comes before `OnEndDrag`.
  virtual void OnPointerUp(const PointerData&) {}
  virtual void OnEndDrag(const PointerData&) {}

  /// If so, the mouse wheel reaches it as two fingers pinching about the cursor.
  virtual bool takesPinches() const { return false; }

 protected:
  ~PointerHandler() = default;
};

/// For components that the mouse wheel moves where it is no pinch.
class WheelHandler {
 public:
  /// `notches` is positive away from the player. Returning false offers it to the ancestors.
  virtual bool OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

}  // namespace tessaly::inline engine
