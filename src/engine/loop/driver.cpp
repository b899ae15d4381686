/*
 * Plays gestures by queueing events in Input and running a frame to deliver them, so a gesture
 * returns only after its release has been dispatched. RunFrame is the step beneath the other run
 * methods: it advances the manual clock, runs the engine, records the cost and may then wait for
 * background work. Lookups by name and the tree description share one walk in drawing order,
 * VisitVisible, which passes down the clip that masks have narrowed.
 */
#include "engine/loop/driver.h"

#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "engine/async/scheduler.h"
#include "engine/input/input.h"
#include "engine/render/render_stats.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/rect_mask.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"

namespace tessaly::inline engine {
namespace {

using RealClock = std::chrono::steady_clock;

// The division drops a fraction, so one nanosecond is added: 60 frames then make at least a full
// second.
constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / Driver::kFramesPerSecond + 1);
constexpr std::chrono::microseconds kPollInterval(250);
constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;

constexpr int kPinchFrames = 20;
constexpr int kPinchRestFrames = 8;
constexpr float kPinchWidestReach = 120;
/// A little more than the drag threshold, which a finger must pass before the pinch counts.
constexpr float kPinchRunUp = 12;

// At least one frame, so that Drag can divide by the count even for zero seconds.
int FramesIn(float seconds) { return std::max(1, RoundToInt(seconds * Driver::kFramesPerSecond)); }

void VisitVisible(Node& node, Rect clip, int depth,
                  const std::function<void(Node&, Rect, int)>& visit) {
  const Node::Shortcuts& has = node.shortcuts;
  if (!node.active() || !node.drawn() || (has.group && has.group->alpha() == 0)) return;

  const Rect shown = node.worldRect().Intersection(clip);
  // A node outside the clip is not visited, yet its children are still tried, as they may reach
  // beyond it. Only an enabled mask cuts them to what it shows.
  if (!shown.empty()) visit(node, shown, depth);
  if (has.mask && has.mask->enabled()) clip = shown;
  for (const auto& child : node.children()) VisitVisible(*child, clip, depth + 1, visit);
}

}  // namespace

void Driver::RunFrame() {
  const auto began = RealClock::now();
  const RenderStats before = RenderStats::Total();
  const WorkTime start = WorkTime::Now();
  _clock.Advance(kFrameTime);
  _engine.RunFrame();

  const RenderStats drawn = RenderStats::Total() - before;
  _costs.push_back({WorkTime::Now() - start - drawn.inDriver, drawn.drawCalls});

  const Scheduler& scheduler = Runtime::Current().scheduler();
  // Without this wait, game time would run far ahead of work that takes real time. The short poll
  // ends it soon after the work does.
  while (scheduler.workingInBackground() && RealClock::now() < began + kFrameTime) {
    std::this_thread::sleep_for(kPollInterval);
  }
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void Driver::RunSeconds(float gameSeconds) { RunFrames(FramesIn(gameSeconds)); }

bool Driver::RunUntil(const std::function<bool()>& condition, float realSeconds) {
  const auto deadline = RealClock::now() + std::chrono::duration<double>(realSeconds);
  // A condition that already holds costs no frame. The deadline is checked between frames, so a
  // slow frame can overrun it.
  while (!condition()) {
    if (RealClock::now() > deadline) return false;
    RunFrame();
  }
  return true;
}

bool Driver::RunUntilIdle() {
  // Queued requests start a frame later, so one quiet moment proves nothing.
  constexpr int kQuietFrames = 3;
  int quiet = 0;
  return RunUntil([&quiet] {
    quiet = Runtime::Current().scheduler().busy() ? 0 : quiet + 1;
    // If nothing is ever busy, this holds at the fourth check, after three frames; a busy moment
    // starts the count again.
    return quiet > kQuietFrames;
  });
}

void Driver::Tap(Vec2 point) {
  Input::Get().Press(kFinger, point);
  Input::Get().Release(kFinger, point);
  RunFrame();
}

void Driver::Tap(std::string_view name) {
  std::optional<Vec2> point;
  ForEachVisible([&](Node& node, Rect shown, int) {
    // Later matches overwrite earlier ones, so the topmost wins. The centre is that of the part in
    // view, which keeps the tap off clipped areas.
    if (node.name() == name) point = shown.center();
  });
  if (!point) throw std::runtime_error(fmt::format("No visible node is named \"{}\"", name));
  Tap(*point);
}

void Driver::Hold(Vec2 point, float seconds) { Drag(point, point, seconds); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::Get().Press(kFinger, from);
  RunFrame();
  const int frames = FramesIn(seconds);
  for (int frame = 1; frame <= frames; ++frame) {
    // Over 0.1 seconds the finger takes six equal steps, the last of them landing on the end
    // point.
    Input::Get().Move(kFinger, from + (to - from) * (static_cast<float>(frame) / frames));
    RunFrame();
  }
  Input::Get().Release(kFinger, to);
  RunFrame();
}

void Driver::Pinch(Vec2 center, float factor) {
  Input& input = Input::Get();
  // Both fingers are queued before the frame runs, so they act in the same one.
  const auto spread = [&](void (Input::*act)(int, Vec2), float reach) {
    (input.*act)(kFinger, center - Vec2(reach, 0));
    (input.*act)(kSecondFinger, center + Vec2(reach, 0));
    RunFrame();
  };
  // The wider end of the pinch is always 120: a factor of 2 goes from 60 to 120, a factor of 0.5
  // from 120 to 60.
  const float firstReach = kPinchWidestReach / std::max(factor, 1.0f);

  spread(&Input::Press, firstReach + kPinchRunUp);
  for (int frame = 0; frame <= kPinchFrames; ++frame) {
    // Each step multiplies the reach by the same ratio, about 1.035 for a factor of 2, so the zoom
    // runs evenly.
    spread(&Input::Move, firstReach * std::pow(factor, static_cast<float>(frame) / kPinchFrames));
  }
  RunFrames(kPinchRestFrames);
  spread(&Input::Release, firstReach * factor);
}

void Driver::Back() {
  Input::Get().PressBack();
  RunFrame();
}

Node* Driver::FindVisible(std::string_view name) {
  Node* topmost = nullptr;
  ForEachVisible([&](Node& node, Rect, int) {
    if (node.name() == name) topmost = &node;
  });
  return topmost;
}

void Driver::ForEachVisible(const std::function<void(Node&, Rect, int)>& visit) {
  const Stage& stage = Stage::Get();
  VisitVisible(stage.root(), {Vec2(0), stage.screenSize()}, 0, visit);
}

std::string Driver::DescribeTree() {
  std::string lines;
  ForEachVisible([&lines](Node& node, Rect, int depth) {
    const Rect rect = node.worldRect();
    // The empty string is padded to two spaces per level. World y points up, so the top edge is
    // taken from the screen height: 700 on a screen of 800 prints as 100.
    lines +=
        fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}", "", 2 * depth, node.name(), rect.min.x,
                    Stage::Get().screenSize().y - rect.max.y, rect.width(), rect.height());
    if (const Text* text = node.Get<Text>()) lines += fmt::format(" \"{}\"", text->text());
    lines += '\n';
  });
  return lines;
}

Bitmap Driver::Screenshot() { return PerRun<SceneRenderer>().Screenshot(Stage::Get()); }

}  // namespace tessaly::inline engine
