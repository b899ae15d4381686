#pragma once

// The machinery behind task.h and routine.h. Game code has no use for it.

#include <atomic>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/owner.h"

namespace tessaly::inline engine {

/// Thrown at whoever awaits a task that was ended with its owner. It is no `std::exception` on
/// purpose: it passes the handlers of real failures, and is never reported as unhandled.
struct TaskCancelled {};

namespace detail {

class TaskStateBase;

/// A coroutine frame that its owners can end.
class Fiber final : public Work, public std::enable_shared_from_this<Fiber> {
 public:
  void Attach(std::coroutine_handle<> frame, bool running);
  void Detach() { _frame = nullptr; }
  bool alive() const { return _frame && !_ending; }

  /// Returns whether the coroutine must suspend. May destroy the frame.
  bool WaitFor(TaskStateBase& state);
  void Resume();
  void End() override;

 private:
  std::coroutine_handle<> _frame;
  bool _running = false;
  bool _ending = false;
};

/// The outcome of a task, and who waits for it. Only `Claim` and `Publish` are for other threads.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
 public:
  /// Reports an error that nobody looked at.
  virtual ~TaskStateBase();

  /// True for the first caller alone, who then writes the outcome and publishes it.
  bool Claim() { return !_claimed.exchange(true); }
  /// Resumes the waiters: at once on the main thread, otherwise by posting to it.
  void Publish();
  /// Waiters hear of it later, since cancelling happens in the middle of destructors.
  void Cancel();

  bool done() const { return _done; }
  void AddWaiter(std::weak_ptr<Fiber> waiter) { _waiters.push_back(std::move(waiter)); }
  void RethrowError();

  std::exception_ptr error;
  /// More than one reader may ask for the value, so it must be copied out, not moved.
  std::atomic<bool> shared = false;

 private:
  void ResumeWaiters();

  std::atomic<bool> _claimed = false;
  bool _done = false;
  bool _errorSeen = false;
  std::vector<std::weak_ptr<Fiber>> _waiters;
};

template <class T>
struct ValueState : TaskStateBase {
  std::optional<T> value;
};

template <class T>
using TaskState = std::conditional_t<std::is_void_v<T>, TaskStateBase, ValueState<T>>;

/// Ties a coroutine to the run and to every owner among its arguments.
class OwnedPromise {
 public:
  template <class... Args>
  explicit OwnedPromise(const Args&... args) {
    TieToRun();
    (TieTo(args), ...);
  }
  OwnedPromise(const OwnedPromise&) = delete;
  ~OwnedPromise() { fiber->Detach(); }

  const std::shared_ptr<Fiber> fiber = std::make_shared<Fiber>();

 private:
  void TieToRun();

  template <class Arg>
  void TieTo(const Arg& arg) {
    if constexpr (requires { sizeof(Arg); }) {  // NOLINT(bugprone-sizeof-expression)
      if constexpr (std::derived_from<Arg, Owner>) {
        static_cast<const Owner&>(arg).Tie(fiber);
      } else {
        static_assert(!std::is_base_of_v<Owner, Arg>, "Derive from Owner publicly, and once");
      }
    }
  }
};

template <class T>
class TaskPromiseBase : public OwnedPromise {
 public:
  using OwnedPromise::OwnedPromise;
  ~TaskPromiseBase() {
    if (state) state->Cancel();
  }

  std::suspend_never initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept { return Finish{{}, *this}; }
  void unhandled_exception() { state->error = std::current_exception(); }

  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

 private:
  /// Frees the frame before the waiters run: by then the arguments are gone too.
  struct Finish : std::suspend_always {
    TaskPromiseBase& promise;

    void await_suspend(std::coroutine_handle<> frame) noexcept {
      const auto state = std::move(promise.state);
      frame.destroy();
      state->Publish();
    }
  };
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  using TaskPromiseBase<T>::TaskPromiseBase;
  void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  using TaskPromiseBase::TaskPromiseBase;
  void return_void() {}
};

template <class T>
struct TaskAwaiter {
  std::shared_ptr<TaskState<T>> state;

  // Even a finished task goes through the fiber, which may have been told to end.
  bool await_ready() const noexcept { return false; }

  template <std::derived_from<OwnedPromise> Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) {
    return frame.promise().fiber->WaitFor(*state);
  }

  T await_resume() {
    state->RethrowError();
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::copy_constructible<T>) {
        if (state->shared) return *state->value;
      }
      return std::move(*state->value);
    }
  }
};

}  // namespace detail
}  // namespace tessaly::inline engine
