#pragma once

#include "engine/scene/node.h"
#include "frame/entity/entity_message.h"

namespace tessaly::gameplay {

/// Where a gesture is, in screen pixels.
struct MultiTouchEventData {
  /// Where a drag or the middle of a pinch began; for the other messages, where the finger is.
  Vec2 pStart{0};
  Vec2 pCurrent{0};
  /// The movement since the last message; for a swipe, the speed per second.
  Vec2 pDelta{0};
  /// The distance between the fingers of a pinch: at its start, now, and how it has just changed.
  float dStart = 0;
  float dCurrent = 0;
  float dDelta = 0;
  Node* sender = nullptr;
  /// The hit target that was pressed.
  Weak<Node> currentRaycast;
};

struct MultiTouchEvent : EntityMessage {
  MultiTouchEventData data;
};

/// One finger has rested for a moment, or is lifted before that.
struct MultiTouchHold : MultiTouchEvent {};
/// One finger is lifted without having dragged. It follows the release.
struct MultiTouchClick : MultiTouchEvent {};
/// The last finger is lifted, other than in a swipe.
struct MultiTouchRelease : MultiTouchEvent {};
struct MultiTouchBeginDrag : MultiTouchEvent {};
struct MultiTouchDrag : MultiTouchEvent {};
/// A dragging finger is lifted slowly. The release follows.
struct MultiTouchEndDrag : MultiTouchEvent {};
/// A dragging finger is lifted while it moves fast.
struct MultiTouchSwipe : MultiTouchEvent {};
struct MultiTouchBeginPinch : MultiTouchEvent {};
struct MultiTouchPinch : MultiTouchEvent {};
/// One of the two fingers is lifted. The other goes on as a drag, with no new beginning.
struct MultiTouchEndPinch : MultiTouchEvent {};

}  // namespace tessaly::gameplay
