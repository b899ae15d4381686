#pragma once

#include <utility>

#include "engine/async/task_state.h"
#include "engine/core/runtime.h"

namespace tessaly::inline engine {

/// Names one started routine. An empty handle, or one whose routine is over, does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : _fiber(std::move(fiber)) {}

  bool running() const {
    const auto fiber = _fiber.lock();
    return fiber && fiber->alive();
  }
  void Stop() const {
    if (const auto fiber = _fiber.lock()) fiber->End();
  }

 private:
  std::weak_ptr<detail::Fiber> _fiber;
};

/// The return type of a coroutine that a component steps through the frames. It awaits what a task
/// does, but has no result, waits for `Component::StartRoutine`, and can be stopped.
class [[nodiscard]] Routine {
 public:
  struct promise_type : detail::OwnedPromise {
    using OwnedPromise::OwnedPromise;

    Routine get_return_object() {
      fiber->Attach(std::coroutine_handle<promise_type>::from_promise(*this), false);
      return Routine(fiber);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Runtime::ReportUnhandled(std::current_exception()); }
  };

  Routine(Routine&&) noexcept = default;
  ~Routine() {
    if (_fiber) _fiber->End();
  }

  RoutineHandle handle() const { return RoutineHandle(_fiber); }
  /// Runs it to its first wait. It ends with `owner` at the latest.
  void Start(const Owner& owner) && {
    owner.Tie(_fiber);
    std::exchange(_fiber, nullptr)->Resume();
  }

 private:
  explicit Routine(std::shared_ptr<detail::Fiber> fiber) : _fiber(std::move(fiber)) {}

  std::shared_ptr<detail::Fiber> _fiber;
};

}  // namespace tessaly::inline engine
