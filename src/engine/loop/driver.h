#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/core/clock.h"
#include "engine/core/work_time.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"

namespace tessaly::inline engine {

/// Stands in for the player and for the passing of time: it runs an engine frame by frame and
/// touches its screen with real pointers. Game time goes 1/60 s a frame, as fast as the machine
/// allows, but no faster than real time while a request or a pool job is outstanding.
///
/// Positions are world positions: pixels from the bottom left.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kDefaultPatience = 60;

  /// What one frame cost the main thread, the time inside the graphics driver apart.
  struct FrameCost {
    WorkTime time;
    long drawCalls = 0;
  };

  Driver(Engine& engine, ManualClock& clock) : _engine(engine), _clock(clock) {}

  void RunFrames(int count = 1);
  void RunSeconds(float gameSeconds);
  /// Returns false if the condition does not hold within that much real time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition,
                              float realSeconds = kDefaultPatience);
  /// Until no request or pool job is outstanding.
  [[nodiscard]] bool RunUntilIdle();

  /// Down and up within one frame.
  void Tap(Vec2 point);
  /// Taps the middle of the visible node of that name. Throws if there is none.
  void Tap(std::string_view name);
  void Hold(Vec2 point, float seconds);
  /// At an even speed, lifting the finger while it still moves.
  void Drag(Vec2 from, Vec2 to, float seconds);
  /// Spreads two fingers about a point so that what lies under them grows by `factor`.
  void Pinch(Vec2 center, float factor);
  void Back();

  /// The topmost node of that name of which the player can see something, or null.
  static Node* FindVisible(std::string_view name);
  /// Calls `visit` with each such node, the part of it that shows, and its depth, in drawing order.
  static void ForEachVisible(const std::function<void(Node&, Rect, int)>& visit);
  /// One line for each visible node: its rectangle, from the top left, and its text.
  static std::string DescribeTree();
  static Bitmap Screenshot();

  /// The frames since the last call.
  std::vector<FrameCost> TakeFrameCosts() { return std::exchange(_costs, {}); }

 private:
  void RunFrame();

  Engine& _engine;
  ManualClock& _clock;
  std::vector<FrameCost> _costs;
};

}  // namespace tessaly::inline engine
