/*
 * Turns queued presses, moves, releases and wheel turns into calls on scene components, once per
 * Dispatch. A press picks the handler under it, and that handler gets the rest of the touch
 * wherever the finger goes. Over a handler that takes pinches, the wheel plays two made-up fingers
 * that pass through the same Begin, Drag and End as real ones and spread or close over several
 * frames.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/stage.h"

namespace tessaly::inline engine {
namespace {

constexpr float kDragThresholdPixels = 10;

// Real fingers must not use these two ids, since touches are told apart by id alone.
constexpr int kLeftWheelFinger = -101;
constexpr int kRightWheelFinger = -102;
/// The made-up fingers start close together, so that they never seem to flick.
constexpr float kWheelFingerReach = 2;
// The factor on the fingers' distance: two notches give 1.69.
constexpr float kZoomPerNotch = 1.3f;
// The share of the remaining notches taken per second, capped at all of them in one frame.
constexpr float kWheelEaseRate = 22;
constexpr float kNegligibleNotches = 0.02f;

/// The nearest enabled component at or above `node` that is a `Handler` and passes the test.
template <class Handler, class Test>
Component* FindHandler(const Node* node, Test test) {
  for (; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      auto* handler = dynamic_cast<Handler*>(component.get());
      // The test may act on the handler; if it returns false, the search goes on upward.
      if (handler && component->activeAndEnabled() && test(*handler)) return component.get();
    }
  }
  return nullptr;
}

Component* FindPointerHandler(const Node* node) {
  return FindHandler<PointerHandler>(node, [](PointerHandler&) { return true; });
}

}  // namespace

void Input::Move(int id, Vec2 position) {
  // A mouse reports many times a frame; a drag is measured in whole frames.
  const auto last = std::find_if(_queue.rbegin(), _queue.rend(),
                                 [id](const Event& event) { return event.id == id; });
  // Only the finger's newest event may be overwritten. If that is a press or release, the move is
  // added behind it, which keeps their order.
  if (last != _queue.rend() && last->kind == Kind::Move) {
    last->position = position;
  } else {
    _queue.push_back({Kind::Move, id, position});
  }
}

void Input::Dispatch() {
  _backPressed = std::exchange(_backQueued, false);
  if (_backPressed) RunGuarded([this] { backKeyDown.Emit(); });
  // The queue is emptied first, so events that a handler adds during the loop wait for the next
  // Dispatch.
  for (const Event& event : std::exchange(_queue, {})) {
    switch (event.kind) {
      case Kind::Press:
        EndWheelPinch();
        End(event.id);  // Its release may have been lost with the window's focus.
        // A finger turned away here has no touch, so its later moves and release do nothing.
        if (_multiTouchEnabled || _touches.empty()) Begin(event.id, event.position);
        break;
      case Kind::Move:
        Drag(event.id, event.position, kDragThresholdPixels);
        break;
      case Kind::Release:
        // Covers the last stretch before the finger lifts, which can still start a drag.
        Drag(event.id, event.position, kDragThresholdPixels);
        End(event.id);
        break;
      case Kind::Wheel:
        Roll(event.position, event.notches);
        break;
    }
  }
  // Runs after the queue, so a wheel turn takes effect in the same frame.
  StepWheelPinch();
}

void Input::Touch::Call(void (PointerHandler::*callback)(const PointerData&)) const {
  // Checked at each call, because an earlier callback may have disabled the handler.
  if (!handler || !handler->activeAndEnabled()) return;
  RunGuarded([&] { (dynamic_cast<PointerHandler&>(*handler).*callback)(data); });
}

// The pointer holds only until a touch is added or removed.
Input::Touch* Input::FindTouch(int id) {
  const auto touch = std::ranges::find(_touches, id, [](const Touch& t) { return t.data.id; });
  return touch == _touches.end() ? nullptr : &*touch;
}

void Input::Begin(int id, Vec2 position) {
  Node* hit = Stage::Get().HitTest(position);
  // The touch is kept even if nothing was hit, so it still counts as a finger that is down.
  _touches.push_back({{.id = id, .position = position, .pressPosition = position, .pressed = hit},
                      FindPointerHandler(hit)});
  _touches.back().Call(&PointerHandler::OnPointerDown);
}

void Input::Drag(int id, Vec2 position, float threshold) {
  Touch* touch = FindTouch(id);
  if (!touch || touch->data.position == position) return;
  PointerData& data = touch->data;
  data.delta = position - data.position;
  data.position = position;

  if (!data.dragging) {
    // Measured from the press, not from the last move: two steps of 6 pixels in one direction
    // start a drag at the second, with a delta of 12.
    if (Distance(position, data.pressPosition) < threshold) return;
    // All of the way so far, which tells the drag's direction better than its last pixel does.
    data.delta = position - data.pressPosition;
    data.dragging = true;
    touch->Call(&PointerHandler::OnBeginDrag);
  }
  touch->Call(&PointerHandler::OnDrag);
}

void Input::End(int id) {
  const Touch* touch = FindTouch(id);
  if (!touch) return;
  touch->Call(&PointerHandler::OnPointerUp);
  // Comes after OnPointerUp, so in OnPointerUp a handler can still see from the data that this was
  // a drag.
  if (touch->data.dragging) touch->Call(&PointerHandler::OnEndDrag);
  _touches.erase(_touches.begin() + (touch - _touches.data()));
}

void Input::Roll(Vec2 position, float notches) {
  // More turning at the same spot in the same direction extends the running pinch; a turn the
  // other way starts a new one.
  if (_wheelPinch && _wheelPinch->center == position && _wheelPinch->notchesLeft * notches > 0) {
    _wheelPinch->notchesLeft += notches;
    return;
  }
  EndWheelPinch();
  // The wheel does nothing while a finger is down.
  if (!_touches.empty() || notches == 0) return;

  const Stage& stage = Stage::Get();
  const Vec2 reach(kWheelFingerReach, 0);
  Component* handler = FindPointerHandler(stage.HitTest(position - reach));
  if (handler && dynamic_cast<PointerHandler&>(*handler).takesPinches()) {
    // A finger that came down on a neighbour would tap it.
    if (!_multiTouchEnabled || FindPointerHandler(stage.HitTest(position + reach)) != handler)
      return;
    _wheelPinch = {position, kWheelFingerReach, notches};
    Begin(kLeftWheelFinger, position - reach);
    Begin(kRightWheelFinger, position + reach);
    for (Touch& touch : _touches) {
      // Marks the drag as begun at once; the steps are too small to wait for the usual threshold.
      touch.data.dragging = true;
      touch.Call(&PointerHandler::OnBeginDrag);
    }
  } else {
    // The search is run for its effect: each wheel handler from the hit node upward is offered the
    // notches until one accepts.
    FindHandler<WheelHandler>(stage.HitTest(position),
                              [notches](WheelHandler& wheel) { return wheel.OnWheel(notches); });
  }
}

void Input::StepWheelPinch() {
  if (!_wheelPinch) return;
  WheelPinch& pinch = *_wheelPinch;
  const bool last = std::abs(pinch.notchesLeft) < kNegligibleNotches;
  // With one notch left and a frame of 0.01 seconds, the step is 0.22. The last step takes all
  // that remains, so the steps add up to the full turn, and one notch moves the reach from 2 to
  // 2.6.
  const float step = pinch.notchesLeft * (last ? 1 : Clamp01(kWheelEaseRate * Time::delta()));
  pinch.notchesLeft -= step;
  pinch.reach *= std::pow(kZoomPerNotch, step);
  Drag(kLeftWheelFinger, pinch.center - Vec2(pinch.reach, 0), 0);
  Drag(kRightWheelFinger, pinch.center + Vec2(pinch.reach, 0), 0);
  if (last) EndWheelPinch();
}

// Can be called with no pinch running, since End ignores ids that have no touch.
void Input::EndWheelPinch() {
  End(kLeftWheelFinger);
  End(kRightWheelFinger);
  _wheelPinch.reset();
}

}  // namespace tessaly::inline engine
