#pragma once

#include <functional>

#include "engine/async/task.h"

namespace tessaly::inline engine {

/// These complete after the updates of a later frame.
Task<> NextFrame();
Task<> DelayFrames(int frames);
Task<> Delay(float gameSeconds);

/// Completes when this frame has been drawn; asked from there, when the next one has.
Task<> EndOfFrame();

/// Runs an action on the main thread early in the next frame. Any thread.
void PostToMain(std::function<void()> action);

/// Tells the engine, while it lives, that something is under way outside the frame loop. A driver
/// that runs game time faster than real time slows down for it. Any thread.
class [[nodiscard]] BackgroundWork {
 public:
  BackgroundWork();
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
  ~BackgroundWork();
};

namespace detail {
void SubmitToPool(std::function<void()> job);
}

/// Runs `job` on the thread pool and completes, on the main thread, with what it returns or throws.
/// A job always runs to its end, also if its waiter's owner dies or the game quits meanwhile. So it
/// captures by value, or else only what lasts for the whole run.
template <class Job, class Result = std::invoke_result_t<Job&>>
Task<Result> RunOnPool(Job job) {
  auto state = std::make_shared<detail::TaskState<Result>>();
  detail::SubmitToPool([state, job = std::make_shared<Job>(std::move(job))]() mutable {
    try {
      if constexpr (std::is_void_v<Result>) {
        (*job)();
      } else {
        state->value.emplace((*job)());
      }
    } catch (...) {
      state->error = std::current_exception();
    }
    // The captures travel back, so that whatever they keep alive dies on the main thread.
    PostToMain([state = std::move(state), job = std::move(job)]() mutable {
      job.reset();
      state->Publish();
    });
  });
  return Task<Result>(std::move(state));
}

}  // namespace tessaly::inline engine
