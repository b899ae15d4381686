#pragma once

#include <utility>

namespace tessaly::inline engine {

/// Runs an action when its scope is left: normally, by an error, or because the coroutine that
/// holds it was ended with its owner.
template <class Action>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : _action(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (_armed) _action();
  }

  void Dismiss() { _armed = false; }

 private:
  Action _action;
  bool _armed = true;
};

}  // namespace tessaly::inline engine
