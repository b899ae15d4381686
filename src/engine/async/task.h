#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/task_state.h"

namespace tessaly::inline engine {

/// The outcome of work that takes time, and the return type of a coroutine that does such work.
///
/// The coroutine starts at once and runs to its first wait. A task is a handle: copy it freely, and
/// let many await it; they resume in order, on the main thread, inside the call that completes it.
/// The work goes on without any handle, until it is done or its `Owner` ends it. An error that
/// nobody awaits goes to the log and is counted.
///
/// Whatever a coroutine takes by reference or captures may be gone when it resumes: pass by value,
/// owners excepted.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskPromise<T> {
    using detail::TaskPromise<T>::TaskPromise;

    Task get_return_object() {
      this->fiber->Attach(std::coroutine_handle<promise_type>::from_promise(*this), true);
      return Task(this->state);
    }
  };

  /// A task that is complete already, with a default value.
  Task() : _state(std::make_shared<detail::TaskState<T>>()) {
    if constexpr (!std::is_void_v<T>) _state->value.emplace();
    _state->Publish();
  }
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

  Task(const Task& other) : _state(other.Share()) {}
  Task(Task&&) noexcept = default;
  Task& operator=(Task other) noexcept {
    std::swap(_state, other._state);
    return *this;
  }

  /// Any task can stand as one without a value.
  template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  Task(const Task<U>& other) : _state(other._state) {}

  bool done() const { return _state->done(); }
  bool failed() const { return done() && _state->error; }

  /// The value of a task that is done, or its error thrown.
  T result() const {
    if (!done()) throw std::logic_error("The task is still running");
    return detail::TaskAwaiter<T>{Share()}.await_resume();
  }

  /// Says that nobody will wait for it.
  void Detach() && {}

  auto operator co_await() const& { return detail::TaskAwaiter<T>{Share()}; }
  auto operator co_await() && { return detail::TaskAwaiter<T>{std::move(_state)}; }

 private:
  template <class>
  friend class Task;

  std::shared_ptr<detail::TaskState<T>> Share() const {
    _state->shared = true;
    return _state;
  }

  std::shared_ptr<detail::TaskState<T>> _state;
};

/// The completing end of a task that is no coroutine. Copies complete the same task, from any
/// thread; the first completion counts and later ones return false.
template <class T = void>
class TaskSource {
 public:
  TaskSource() { _state->shared = true; }

  Task<T> task() const { return Task<T>(_state); }

  /// Takes the value, or nothing for `TaskSource<>`.
  template <class... Value>
  bool Complete(Value&&... value) const {
    static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
    const auto state = _state;  // A waiter may replace this source.
    if (!state->Claim()) return false;
    if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
    state->Publish();
    return true;
  }

  bool Fail(std::exception_ptr error) const {
    const auto state = _state;
    if (!state->Claim()) return false;
    state->error = std::move(error);
    state->Publish();
    return true;
  }

  /// Unwinds the waiters with `TaskCancelled`, early in the next frame. Main thread only.
  void Cancel() const { _state->Cancel(); }

 private:
  std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

/// Completes when all have; fails with the first error, but only after all have ended.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace tessaly::inline engine
