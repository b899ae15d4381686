/*
 * Holds posted actions, timed waits and end-of-frame waiters, and releases each kind in its own
 * step. Only the posted list is locked, because other threads add to it. Each step takes its
 * entries out before running them, so callbacks can queue more.
 */
#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace tessaly::inline engine {
namespace {

/// So that six frames of 1/60 s make 0.1 s, whatever the rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void Scheduler::Post(std::function<void()> action) {
  const std::lock_guard lock(_postedMutex);
  _posted.push_back(std::move(action));
}

Task<> Scheduler::Wait(int frames, float seconds) {
  _waits.push_back({Time::frame() + frames, Time::now() + seconds - kTimeTolerance});
  return _waits.back().source.task();
}

void Scheduler::RunPosted() {
  for (const auto& action : TakePosted()) RunGuarded(action);
}

void Scheduler::RunWaits() {
  const auto firstDue = std::stable_partition(
      _waits.begin(), _waits.end(), [frame = Time::frame(), now = Time::now()](const auto& wait) {
        return frame < wait.frame || now < wait.time;
      });
  // Completing a wait may resume a coroutine that calls `Wait` again, which would invalidate
  // iterators into `_waits`.
  const std::vector<Waiting> due(firstDue, _waits.end());
  _waits.erase(firstDue, _waits.end());
  for (const Waiting& wait : due) wait.source.Complete();
}

void Scheduler::RunEndOfFrame() { std::exchange(_endOfFrame, {}).Complete(); }

void Scheduler::FinishPoolWork() {
  // Delivered results may submit new jobs, so one pass is not enough.
  while (!_pool.idle() || anyPosted()) {
    _pool.WaitUntilIdle();
    RunPosted();
  }
}

// Posted actions are destroyed unrun and outside the lock, and their destructors may post again.
void Scheduler::Close() {
  _pool.WaitUntilIdle();
  while (anyPosted()) TakePosted();
  _waits.clear();
}

std::vector<std::function<void()>> Scheduler::TakePosted() {
  const std::lock_guard lock(_postedMutex);
  return std::exchange(_posted, {});
}

bool Scheduler::anyPosted() const {
  const std::lock_guard lock(_postedMutex);
  return !_posted.empty();
}

}  // namespace tessaly::inline engine
