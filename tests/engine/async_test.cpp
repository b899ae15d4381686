/*
 * Checks when tasks, routines, tweens and signal listeners run, and how they stop with the node,
 * owner or engine run they belong to. Small coroutines append lines to a trace, which a test
 * compares after running a chosen number of frames, so a missing line says as much as the order of
 * the others. Delays follow these frames and not the clock: half a second is thirty of them.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/async/wait.h"
#include "engine/core/application.h"
#include "engine/core/scope_guard.h"
#include "engine/tween/tweens.h"
#include "tests/engine/support/engine_test.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

class Tasks : public EngineTest {
 protected:
  // The line is written only if `awaited` ends well. A failure or a cancellation is thrown by
  // co_await, skips the line and passes to whoever holds this task.
  Task<> Note(Task<> awaited, std::string line) {
    co_await awaited;
    trace.push_back(line);
  }

  Trace trace;
};

Task<int> Double(Task<int> value) { co_return 2 * co_await value; }

Task<> FailAfter(float seconds, const char* message) {
  co_await Delay(seconds);
  throw std::runtime_error(message);
}

/// Writes to its own memory after every wait, which the sanitizers would see if it were gone.
class Worker : public Component {
 public:
  Worker(Node& node, Trace* trace) : Component(node), _trace(trace) {}

  Task<> Work(Task<> awaited) {
    // Writes its line on a normal return, after "resumed", and also when the coroutine is
    // destroyed in the middle of its wait.
    const ScopeGuard guard([this] { _trace->push_back("unwound"); });
    co_await awaited;
    _trace->push_back("resumed");
  }

  Task<> DestroySelf() {
    co_await NextFrame();
    node().Destroy();
    // The node is destroyed by now, but the component's memory must last until the next wait,
    // because `_trace` is read through it.
    _trace->push_back("ran on");
    co_await Task<>();
    _trace->push_back("too far");
  }

  // StartRoutine() runs this up to the first wait, so the first step is counted at once and one
  // more follows per frame.
  Routine Count() {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  }

  int steps = 0;

 private:
  // Not owned. Work() still writes to it while its node is being destroyed.
  Trace* _trace;
};

TEST_F(Tasks, WaitersResumeInOrderInsideTheCompletingCall) {
  const TaskSource<int> source;
  Note(source.task(), "first").Detach();
  Note(source.task(), "second").Detach();
  const Task<int> doubled = Double(source.task());
  EXPECT_THAT(trace, IsEmpty());

  EXPECT_TRUE(source.Complete(21));
  // A second completion is refused and 21 stays, so the doubled value is 2 * 21 = 42.
  EXPECT_FALSE(source.Complete(5));
  EXPECT_THAT(trace, ElementsAre("first", "second"));
  EXPECT_EQ(doubled.result(), 42);
}

TEST_F(Tasks, EveryWaiterGetsTheWholeValue) {
  const Task<std::string> shared = RunOnPool([] { return std::string(40, 'x'); });
  // The move gives away this coroutine's own handle. If awaiting it took the string out of the
  // shared result, the other waiter could find fewer than 40 characters.
  const auto length = [](Task<std::string> text) -> Task<std::size_t> {
    co_return (co_await std::move(text)).size();
  };
  const auto first = length(shared);
  const auto second = length(shared);
  EXPECT_EQ(Await(first), 40u);
  EXPECT_EQ(Await(second), 40u);
}

TEST_F(Tasks, ACompletionFromAnotherThreadArrivesWithTheNextFrame) {
  const TaskSource<> source;
  Note(source.task(), "resumed").Detach();
  // After join() the completion has surely been made, so the empty trace shows that the waiter is
  // put off until a frame of the main thread.
  std::thread([source] { source.Complete(); }).join();
  EXPECT_THAT(trace, IsEmpty());
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("resumed"));
}

TEST_F(Tasks, OnlyErrorsThatNobodyAwaitsAreUnhandled) {
  EXPECT_THROW(Await(RunOnPool([] { throw std::out_of_range("seen"); })), std::out_of_range);
  EXPECT_EQ(TakeUnhandledErrors(), 0);

  FailAfter(0, "unseen").Detach();
  RunFrames();
  EXPECT_EQ(TakeUnhandledErrors(), 1);
  EXPECT_TRUE(log.Contains("unseen"));
}

TEST_F(Tasks, WhenAllFailsOnlyAfterAllHaveEnded) {
  // The failure comes after 0.1 s but is held back until the delay ends with the thirtieth frame.
  const Task<> all = WhenAll({FailAfter(0.1f, "early"), Delay(0.5f)});
  RunFrames(29);
  EXPECT_FALSE(all.done());
  RunFrames();
  EXPECT_THROW(all.result(), std::runtime_error);
}

TEST_F(Tasks, DestroyingANodeEndsItsTasksRoutinesAndTweens) {
  Node& parent = root().AddChild("Parent");
  Node& node = parent.AddChild("Child");
  Worker& worker = node.Add<Worker>(&trace);
  const TaskSource<> source;
  const Task<> waiter = Note(worker.Work(source.task()), "waiter went on");
  worker.StartRoutine(worker.Count());
  // This sequence is given the root, which stays, while the tween inside it works on the node that
  // goes.
  Sequence(root()).Append(TweenScale(node, 2, 0.2f));
  TweenAnchoredX(node, 50, 0.2f).OnComplete([this] { trace.push_back("tween done"); });
  RunFrames(3);

  parent.Destroy();
  // Completing the source now must not wake Work(), whose coroutine went with the node. Its waiter
  // gets TaskCancelled instead of hanging.
  source.Complete();
  RunSeconds(0.5f);
  EXPECT_THAT(trace, ElementsAre("unwound"));
  EXPECT_THROW(waiter.result(), TaskCancelled);
  EXPECT_THAT(root().children(), IsEmpty());
}

TEST_F(Tasks, ATaskThatDestroysItsOwnNodeStopsAtItsNextWait) {
  root().AddChild("Node").Add<Worker>(&trace).DestroySelf().Detach();
  RunFrames(2);
  EXPECT_THAT(trace, ElementsAre("ran on"));
}

TEST_F(Tasks, AnOwnerPassedByReferenceEndsOnlyWhatItWasGiven) {
  const auto later = [](const Owner&, Trace* out, const char* line) -> Task<> {
    co_await NextFrame();
    out->push_back(line);
  };
  Owner picture;
  later(picture, &trace, "old picture").Detach();
  // Ends the work begun so far and leaves the owner usable, so the task started next runs on.
  picture.EndWork();
  later(picture, &trace, "new picture").Detach();
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("new picture"));
}

TEST_F(Tasks, DeactivatingStopsRoutinesButNotTasks) {
  Node& node = root().AddChild("Node");
  Worker& worker = node.Add<Worker>(&trace);
  worker.Work(Delay(0.1f)).Detach();
  const RoutineHandle byHandle = worker.StartRoutine(worker.Count());
  worker.StartRoutine(worker.Count(), "Named");
  worker.StartRoutine(worker.Count());
  byHandle.Stop();
  worker.StopRoutine("Named");
  RunFrames(2);
  // Three routines take a step each on starting. Two are stopped, and the third adds one in each
  // of two frames.
  EXPECT_EQ(worker.steps, 3 + 2);

  node.SetActive(false);
  RunSeconds(0.2f);
  node.SetActive(true);
  RunFrames();
  // Reactivating the node does not revive the routine, so the count stays at 5, while the task's
  // delay went on and ended.
  EXPECT_EQ(worker.steps, 5);
  EXPECT_THAT(trace, ElementsAre("resumed", "unwound"));
}

TEST_F(Tasks, SavesChainedAtQuitStillFinish) {
  // Captures nothing and takes the trace as a parameter, since parameters are kept in the
  // coroutine's frame and captures are not.
  const auto saveTwice = [](Trace* out) -> Task<> {
    co_await RunOnPool([out] { out->push_back("first"); });
    co_await RunOnPool([out] { out->push_back("second"); });
    co_await NextFrame();
    out->push_back("no frame is left for this");
  };
  Application::Get().quitting.Connect(root(), [&] { saveTwice(&trace).Detach(); });
  StopEngine();
  EXPECT_THAT(trace, ElementsAre("first", "second"));
}

TEST_F(Tasks, WhatIsKeptPerRunIsGoneAfterARestart) {
  PerRun<Trace>().push_back("old");
  StopEngine();
  StartEngine();
  EXPECT_THAT(PerRun<Trace>(), IsEmpty());
}

TEST_F(Tasks, AListenerThatDiesDuringASignalIsNotCalled) {
  Signal<> signal;
  auto second = std::make_unique<Owner>();
  // Destroys the next listener's owner in the middle of Emit(), which has to skip that one and
  // still reach the third.
  signal.Connect(root(), [&] { second.reset(); });
  signal.Connect(*second, [&] { trace.push_back("dead"); });
  signal.Connect(root(), [&] { trace.push_back("alive"); });
  signal.Emit();
  EXPECT_THAT(trace, ElementsAre("alive"));
}

}  // namespace
}  // namespace tessaly::test
