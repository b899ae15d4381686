/*
 * Awaits tasks one by one, although they may all be running already, and keeps the first error in
 * list order.
 */
#include "engine/async/task.h"

namespace tessaly::inline engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstError;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace tessaly::inline engine
