#pragma once

#include <deque>
#include <functional>

#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {

/// Gives services, which have no node of their own, a share of every frame. An entry runs for as
/// long as its owner lives. An error in one ends that frame's round.
class GlobalScheduler : public GameServiceBase {
 public:
  /// Of each kind. One more throws.
  static constexpr std::size_t kCapacity = 100;

  void Init();

  /// Every frame, before the timers; from this one on, if another action adds it.
  void Schedule(const Owner& owner, std::function<void()> action);
  /// Every `interval` seconds, but at most once a frame, and without catching up.
  void Schedule(const Owner& owner, std::function<void()> action, float interval);

  /// One frame's round.
  void Invoke();

 private:
  struct Timer {
    Weak<const Owner> owner;
    std::function<void()> action;
    float interval = 0;
    float countdown = 0;
  };
  /// A deque, so that an entry can add another while it runs.
  using Timers = std::deque<Timer>;

  static void Add(Timers& timers, Timer timer);
  static void Run(Timers& timers);

  /// Timers without an interval.
  Timers _actions;
  Timers _timers;
};

}  // namespace tessaly::inline frame
