/*
 * Forwards to the current run's scheduler, so a `Runtime` must exist before these calls.
 */
#include "engine/async/wait.h"

#include "engine/async/scheduler.h"
#include "engine/core/runtime.h"

namespace tessaly::inline engine {
namespace {

Scheduler& TheScheduler() { return Runtime::Current().scheduler(); }

}  // namespace

Task<> NextFrame() { return DelayFrames(1); }
Task<> DelayFrames(int frames) { return TheScheduler().Wait(frames, 0); }
// The minimum of one frame makes `Delay(0)` equal `NextFrame`.
Task<> Delay(float gameSeconds) { return TheScheduler().Wait(1, gameSeconds); }
Task<> EndOfFrame() { return TheScheduler().WaitForEndOfFrame(); }

void PostToMain(std::function<void()> action) { TheScheduler().Post(std::move(action)); }

// Being a count, overlapping pieces of work keep the scheduler busy until the last one ends.
BackgroundWork::BackgroundWork() { TheScheduler().CountBackgroundWork(+1); }
BackgroundWork::~BackgroundWork() { TheScheduler().CountBackgroundWork(-1); }

void detail::SubmitToPool(std::function<void()> job) {
  TheScheduler().pool().Submit(std::move(job));
}

}  // namespace tessaly::inline engine
