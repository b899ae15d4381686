#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/owner.h"

namespace tessaly::inline engine {

/// A list of listeners, called in the order they were added. Each belongs to an owner and goes with
/// it, so nobody has to unsubscribe in a destructor. Listeners may come and go during a call; a new
/// one hears the next. Main thread only.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void Connect(const Owner& owner, std::function<void(Args...)> listener) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->owner; });
    owner.Tie(_slots.emplace_back(std::make_shared<Slot>(owner, std::move(listener))));
  }

  /// Removes every listener of that owner.
  void Disconnect(const Owner& owner) {
    for (const auto& slot : _slots) {
      if (slot->owner == &owner) slot->End();
    }
  }

  void Emit(Args... args) const {
    if (_slots.empty()) return;
    for (const auto slots = _slots; const auto& slot : slots) {
      if (slot->owner) slot->listener(args...);
    }
  }

 private:
  struct Slot final : Work {
    Slot(const Owner& owner, std::function<void(Args...)> listener)
        : owner(&owner), listener(std::move(listener)) {}
    void End() override { owner = nullptr; }

    const Owner* owner;
    std::function<void(Args...)> listener;
  };

  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace tessaly::inline engine
