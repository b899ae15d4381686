#pragma once

#include <exception>
#include <functional>

#include "engine/async/task.h"

namespace tessaly::inline frame {

/// Watches one task for someone who may lose interest in it. Disposing of the handle does not stop
/// the task, but keeps its outcome from being announced. Set the callbacks that are wanted before
/// `Run`; none is called once the handle has been destroyed.
class AsyncLoadTask : public Owner {
 public:
  std::function<void()> completedCallback;
  std::function<void()> failedCallback;
  /// Called by the first `Dispose`.
  std::function<void()> disposeCallback;
  /// Called when the task has ended either way, disposed or not.
  std::function<void()> cleanCallback;
  /// Set once it has failed.
  std::exception_ptr exception;

  void Run(Task<> task) { Watch(std::move(task)).Detach(); }
  void Dispose();
  bool disposed() const { return _disposed; }

 private:
  Task<> Watch(Task<> task);
  void Announce(std::function<void()> outcome);

  bool _disposed = false;
};

}  // namespace tessaly::inline frame
