/*
 * Links coroutines to the tasks they await: `WaitFor` registers a fiber, and `Publish` or `Cancel`
 * gets it resumed on the main thread. Waiters are held weakly, so a fiber that died meanwhile is
 * skipped.
 */
#include "engine/async/task_state.h"

#include <utility>

#include "engine/async/scheduler.h"
#include "engine/core/runtime.h"

namespace tessaly::inline engine::detail {

void Fiber::Attach(std::coroutine_handle<> frame, bool running) {
  _frame = frame;
  _running = running;
}

bool Fiber::WaitFor(TaskStateBase& state) {
  if (!_ending && state.done()) return false;
  _running = false;
  if (_ending) {
    // With `_running` cleared, this destroys the frame at its `co_await`.
    End();
  } else {
    state.AddWaiter(weak_from_this());
  }
  return true;
}

void Fiber::Resume() {
  if (!_frame) return;
  _running = true;
  _frame.resume();
}

void Fiber::End() {
  _ending = true;
  // A running frame is only marked here. `_frame` is emptied before the destruction, so an `End`
  // called from the frame's own destructors finds nothing to destroy twice.
  if (_frame && !_running) std::exchange(_frame, nullptr).destroy();
}

TaskStateBase::~TaskStateBase() {
  if (error && !_errorSeen) Runtime::ReportUnhandled(error);
}

void TaskStateBase::Publish() {
  if (Runtime::OnMainThread()) {
    ResumeWaiters();
  } else {
    Runtime::Current().scheduler().Post([self = shared_from_this()] { self->ResumeWaiters(); });
  }
}

void TaskStateBase::Cancel() {
  if (!Claim()) return;
  error = std::make_exception_ptr(TaskCancelled{});
  // Marking the error as seen keeps a cancellation out of the unhandled reports.
  _done = _errorSeen = true;
  if (_waiters.empty()) return;
  Runtime::Current().scheduler().Post([self = shared_from_this()] { self->ResumeWaiters(); });
}

void TaskStateBase::RethrowError() {
  _errorSeen = true;
  if (error) std::rethrow_exception(error);
}

void TaskStateBase::ResumeWaiters() {
  _done = true;
  for (const auto& waiter : std::exchange(_waiters, {})) {
    if (const auto fiber = waiter.lock()) fiber->Resume();
  }
}

void OwnedPromise::TieToRun() { Runtime::Current().work().Tie(fiber); }

}  // namespace tessaly::inline engine::detail
