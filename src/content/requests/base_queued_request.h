#pragma once

#include <memory>

#include "content/requests/async_request_manager.h"
#include "engine/async/task.h"

namespace tessaly::content {

/// Work that waits for its turn in the request queue. It can be run again once it is idle. The
/// queue keeps it alive while it waits or runs, so dropping it cancels nothing: `Dispose` does.
/// Main thread only.
class BaseQueuedRequest : public std::enable_shared_from_this<BaseQueuedRequest> {
 public:
  enum class State { Idle, Pending, Running, Finished };

  /// A retry allowance without limit.
  static constexpr int INFINIT_TIMES = -1;

  /// Use `AsyncRequestManager::BuildRequest`: a request without a manager never starts.
  explicit BaseQueuedRequest(int priority) : _priority(priority) { _tcs.Complete(); }
  virtual ~BaseQueuedRequest() = default;

  State state() const { return _state; }
  void SetRequestManager(AsyncRequestManager* manager) { _requestManager = manager; }

  /// Completes when the request has finished, well or badly, or has been disposed of.
  virtual Task<> Run();
  /// The task of the latest run; complete if there has been none.
  Task<> task() const { return _tcs.task(); }

  /// Cancels the run or lets go of its result, and makes the request idle.
  virtual void Dispose();

 protected:
  /// One attempt, which holds a slot of the queue until it completes. The request is pending.
  virtual Task<> ExecuteRequest();

  void Enqueue();
  /// The waiters run inside this call.
  void Finish();

  State _state = State::Idle;

 private:
  Task<> RunInSlot(AsyncRequestManager::FinishCallback serviceNotifier);

  AsyncRequestManager* _requestManager = nullptr;
  TaskSource<> _tcs;
  int _priority;
};

}  // namespace tessaly::content
