#include "frame/util/async_load_task.h"

#include <utility>

#include "engine/core/log.h"

namespace tessaly::inline frame {

void AsyncLoadTask::Dispose() {
  if (!std::exchange(_disposed, true) && disposeCallback) disposeCallback();
}

Task<> AsyncLoadTask::Watch(Task<> task) {
  const Weak<AsyncLoadTask> self = this;
  try {
    co_await task;
    Announce(completedCallback);
  } catch (const std::exception& error) {
    Log::Exception(error, LogLevel::Info);
    if (!self) co_return;
    exception = std::current_exception();
    Announce(failedCallback);
  }
}

void AsyncLoadTask::Announce(std::function<void()> outcome) {
  // Either callback may destroy the handle, so both are called through copies.
  const auto clean = cleanCallback;
  if (outcome && !_disposed) outcome();
  if (clean) clean();
}

}  // namespace tessaly::inline frame
