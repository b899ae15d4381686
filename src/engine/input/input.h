#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace tessaly::inline engine {

/// Turns presses, moves and releases into the callbacks of `PointerHandler`. The window and the
/// test driver feed it alike; what they feed is delivered at the start of the next frame.
class Input {
 public:
  static Input& Get() { return PerRun<Input>(); }

  /// Positions are screen pixels from the bottom left.
  void Press(int id, Vec2 position) { _queue.push_back({Kind::Press, id, position}); }
  void Move(int id, Vec2 position);
  void Release(int id, Vec2 position) { _queue.push_back({Kind::Release, id, position}); }
  void Wheel(Vec2 position, float notches) {
    _queue.push_back({Kind::Wheel, 0, position, notches});
  }
  void PressBack() { _backQueued = true; }

  /// Whether the back key went down in this frame.
  bool backPressed() const { return _backPressed; }
  /// Emitted before any update sees the key, so that what covers the whole game can swallow it.
  Signal<> backKeyDown;
  void SwallowBack() { _backPressed = false; }

  /// The number of fingers on the screen.
  int touchCount() const { return static_cast<int>(_touches.size()); }

  /// Off, a second finger is ignored.
  bool multiTouchEnabled() const { return _multiTouchEnabled; }
  void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

  /// The input step of a frame.
  void Dispatch();

 private:
  enum class Kind { Press, Move, Release, Wheel };

  struct Event {
    Kind kind;
    int id;
    Vec2 position;
    float notches = 0;
  };

  struct Touch {
    PointerData data;
    Weak<Component> handler;

    void Call(void (PointerHandler::*callback)(const PointerData&)) const;
  };

  /// Two made-up fingers that spread or close over a few frames, so that the zoom is smooth.
  struct WheelPinch {
    Vec2 center{0};
    float reach = 0;
    float notchesLeft = 0;
  };

  Touch* FindTouch(int id);
  void Begin(int id, Vec2 position);
  void Drag(int id, Vec2 position, float threshold);
  void End(int id);
  void Roll(Vec2 position, float notches);
  void StepWheelPinch();
  void EndWheelPinch();

  std::vector<Event> _queue;
  std::vector<Touch> _touches;
  std::optional<WheelPinch> _wheelPinch;
  bool _multiTouchEnabled = true;
  bool _backQueued = false;
  bool _backPressed = false;
};

}  // namespace tessaly::inline engine
