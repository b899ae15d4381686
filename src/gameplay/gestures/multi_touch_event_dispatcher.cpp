/*
 * Keeps a list of the pressed fingers and a state, and derives messages from how they change.
 * Pointer events look up their finger first; one tracked finger leads to drags, two lead to
 * pinches, and lifting the last decides between click, swipe and slow release. Messages carry a
 * copy of one shared record, which is filled in before sending. The state is switched before
 * sending too, so a handler that asks for it sees the new one.
 */
#include "gameplay/gestures/multi_touch_event_dispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/async/wait.h"
#include "engine/core/time.h"

namespace tessaly::gameplay {
namespace {

constexpr std::size_t kMaxFingers = 2;
constexpr float kHoldSeconds = 0.033f;
constexpr float kSwipeDeltaThreshold = 5;
constexpr float kSwipeReleaseTimeThreshold = 0.1f;

Vec2 Midpoint(Vec2 a, Vec2 b) { return (a + b) * 0.5f; }

}  // namespace

void MultiTouchEventDispatcher::Motion::Note(Vec2 delta) {
  // Uses the previous `dragDelta`, so it must run before that is overwritten.
  dragAcc += Length(delta) - Length(dragDelta);
  dragDelta = delta;
  dragDeltaTime = Time::delta();
  lastDragTime = Time::now();
}

// A last step of 12 pixels made 0.02 s before the lift is a swipe. If the finger then rests for
// 0.3 s, it is not.
bool MultiTouchEventDispatcher::Motion::isSwipe() const {
  return dragAcc > 0 && Length(dragDelta) > kSwipeDeltaThreshold &&
         Time::now() - lastDragTime < kSwipeReleaseTimeThreshold;
}

MultiTouchEventDispatcher::MultiTouchEventDispatcher(Node& node) : EntityComponent(node) {
  _cachedEventData.sender = &node;
  node.SetHitTarget(true);
}

template <class Message>
void MultiTouchEventDispatcher::SendEvent() {
  Message message;
  // The whole record is copied, so fields that the current gesture does not set still hold values
  // from an earlier one.
  message.data = _cachedEventData;
  Send(message);
}

void MultiTouchEventDispatcher::ResetState() {
  // Further events of fingers still down find no entry and are ignored until a new press.
  _touchInfoList.clear();
  _state = TouchState::Idle;
}

// The pointer returned leads into the list, and holds until a finger is added or removed.
MultiTouchEventDispatcher::TouchInfo* MultiTouchEventDispatcher::Track(const PointerData& pointer) {
  _cachedEventData.currentRaycast = pointer.pressed;
  const auto finger = std::ranges::find(_touchInfoList, pointer.id, &TouchInfo::touchId);
  return finger == _touchInfoList.end() ? nullptr : &*finger;
}

MultiTouchEventDispatcher::TouchInfo& MultiTouchEventDispatcher::OtherThan(
    const TouchInfo& finger) {
  // Compares addresses, so `finger` must be the entry in the list and not a copy, and the list
  // must hold two.
  return &finger == &_touchInfoList.front() ? _touchInfoList.back() : _touchInfoList.front();
}

void MultiTouchEventDispatcher::OnPointerDown(const PointerData& pointer) {
  if (Track(pointer) || _touchInfoList.size() == kMaxFingers) return;
  _touchInfoList.push_back({pointer.id, pointer.position, pointer.position});
  _motion = {};

  if (_touchInfoList.size() == kMaxFingers) {
    // The pinch is measured from where the first finger is now, not from where it was pressed.
    _touchInfoList.front().startPos = _touchInfoList.front().lastPos;
  } else {
    _cachedEventData.pStart = pointer.position;
    _holdCheck.Stop();
    _holdCheck = StartRoutine(HoldCheck());
  }
}

Routine MultiTouchEventDispatcher::HoldCheck() {
  co_await Delay(kHoldSeconds);
  // A drag or pinch that began during the delay rules out a hold.
  if (_state != TouchState::Idle) co_return;
  _state = TouchState::Hold;
  SendEvent<MultiTouchHold>();
}

void MultiTouchEventDispatcher::OnBeginDrag(const PointerData& pointer) {
  // Moves the finger to the current position first, so the first drag message has a delta of zero
  // and the way covered before it causes no jump.
  if (TouchInfo* finger = Track(pointer)) finger->startPos = finger->lastPos = pointer.position;
  OnDrag(pointer);
}

void MultiTouchEventDispatcher::OnDrag(const PointerData& pointer) {
  TouchInfo* finger = Track(pointer);
  if (!finger) return;
  // Handlers get copies of the fingers, so they are free to reset the list.
  const TouchInfo before = *finger;
  finger->lastPos = pointer.position;
  if (_touchInfoList.size() == 1) {
    DragOne(before, pointer);
  } else {
    DragTwo(before, OtherThan(*finger), pointer.position);
  }
}

void MultiTouchEventDispatcher::DragOne(TouchInfo finger, const PointerData& pointer) {
  _cachedEventData.pStart = finger.startPos;
  _cachedEventData.pCurrent = pointer.position;
  _cachedEventData.pDelta = pointer.position - finger.lastPos;
  // After a pinch the state is Drag already, so the remaining finger sends no second beginning.
  if (std::exchange(_state, TouchState::Drag) == TouchState::Drag) {
    SendEvent<MultiTouchDrag>();
  } else {
    SendEvent<MultiTouchBeginDrag>();
  }
  _motion.Note(pointer.delta);
}

void MultiTouchEventDispatcher::DragTwo(TouchInfo finger, TouchInfo other, Vec2 position) {
  MultiTouchEventData& data = _cachedEventData;
  data.dStart = Distance(other.startPos, finger.startPos);
  data.dCurrent = Distance(other.lastPos, position);
  // If the other finger is at (0, 0) and this one goes from (200, 0) to (250, 0), dCurrent is 250,
  // dDelta 50 and pDelta (25, 0). When both move, each sends its own message against the other's
  // last position.
  data.dDelta = data.dCurrent - Distance(other.lastPos, finger.lastPos);
  data.pStart = Midpoint(other.startPos, finger.startPos);
  data.pCurrent = Midpoint(other.lastPos, position);
  data.pDelta = data.pCurrent - Midpoint(other.lastPos, finger.lastPos);
  if (std::exchange(_state, TouchState::Pinch) == TouchState::Pinch) {
    SendEvent<MultiTouchPinch>();
  } else {
    SendEvent<MultiTouchBeginPinch>();
  }
  _motion.Note(data.pDelta);
}

void MultiTouchEventDispatcher::OnPointerUp(const PointerData& pointer) {
  if (!Track(pointer)) return;
  std::erase_if(_touchInfoList, [&](const TouchInfo& info) { return info.touchId == pointer.id; });
  if (_touchInfoList.empty()) {
    LiftLast(pointer.position);
  } else {
    LiftOneOfTwo(_touchInfoList.front());
  }
}

void MultiTouchEventDispatcher::LiftOneOfTwo(TouchInfo& remaining) {
  remaining.startPos = remaining.lastPos;
  // Two fingers that did not pinch leave the state as it was, and nothing is sent.
  if (_state != TouchState::Pinch) return;
  _cachedEventData.pStart = remaining.lastPos;
  _cachedEventData.pDelta = Vec2(0);
  _state = TouchState::Drag;
  SendEvent<MultiTouchEndPinch>();
}

void MultiTouchEventDispatcher::LiftLast(Vec2 position) {
  _holdCheck.Stop();
  _cachedEventData.pStart = position;
  const TouchState state = std::exchange(_state, TouchState::Idle);
  if (state != TouchState::Drag) {
    // The finger was lifted before HoldCheck fired. Sending the hold now gives handlers the same
    // order for quick and slow taps: hold, release, click.
    if (state == TouchState::Idle) SendEvent<MultiTouchHold>();
    SendEvent<MultiTouchRelease>();
    SendEvent<MultiTouchClick>();
  } else if (_motion.isSwipe()) {
    // A step of 12 pixels in a frame of 0.016 s gives 750 pixels per second.
    _cachedEventData.pDelta = _motion.dragDelta / _motion.dragDeltaTime;
    SendEvent<MultiTouchSwipe>();
  } else {
    SendEvent<MultiTouchEndDrag>();
    SendEvent<MultiTouchRelease>();
  }
}

}  // namespace tessaly::gameplay
