/*
 * Carries a request from the queue through its states. `Run` makes a fresh task and enqueues, the
 * queue calls `RunInSlot`, and `Finish` or `Dispose` completes the task.
 */
#include "content/requests/base_queued_request.h"

#include "engine/async/wait.h"
#include "engine/core/scope_guard.h"

namespace tessaly::content {

Task<> BaseQueuedRequest::Run() {
  _tcs = {};
  Enqueue();
  return task();
}

void BaseQueuedRequest::Dispose() {
  if (_state == State::Idle) return;
  // Idle comes first, since a waiter that resumes inside `Complete` may check the state.
  _state = State::Idle;
  _tcs.Complete();
}

Task<> BaseQueuedRequest::ExecuteRequest() {
  _state = State::Running;
  co_await EndOfFrame();
  if (_state == State::Running) Finish();
}

void BaseQueuedRequest::Enqueue() {
  _state = State::Pending;
  if (!_requestManager) return;
  _requestManager->QueueRequestRunAction(_priority, [self = shared_from_this()](auto onFinish) {
    self->RunInSlot(std::move(onFinish)).Detach();
  });
}

void BaseQueuedRequest::Finish() {
  _state = State::Finished;
  _tcs.Complete();
}

Task<> BaseQueuedRequest::RunInSlot(AsyncRequestManager::FinishCallback serviceNotifier) {
  const auto self = shared_from_this();
  // Declared after `self`, so it is destroyed first and can still read `_priority`. It frees the
  // slot also when the request is no longer pending or the attempt throws.
  const ScopeGuard freeSlot([&] { serviceNotifier(_priority); });
  if (_state == State::Pending) co_await ExecuteRequest();
}

}  // namespace tessaly::content
