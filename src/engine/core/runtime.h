#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/async/owner.h"

namespace tessaly::inline engine {

class Clock;
class Scheduler;

/// One run of the game: its clock, its scheduler, and everything that would otherwise be global.
/// All of that ends with the run, so a process can start, quit and start again. There is one at a
/// time, and the thread that made it is the main thread.
class Runtime {
 public:
  struct FrameTime {
    double now = 0;
    float delta = 0;
    std::int64_t frame = 0;
  };

  /// The clock must outlive the run.
  explicit Runtime(const Clock& clock);
  ~Runtime();

  static Runtime& Current();
  static bool OnMainThread();

  const Clock& clock() const { return _clock; }
  const FrameTime& frameTime() const { return _frameTime; }
  Scheduler& scheduler();
  /// Owns every coroutine, whoever else does.
  Owner& work() { return _work; }

  /// Reads the clock and moves game time on.
  void BeginFrame();
  /// Lets pool jobs and what follows from them finish, so no save is lost, then ends all work.
  void Wind();

  /// Logs and counts an error that nobody is there to catch. Any thread.
  static void ReportUnhandled(const std::exception_ptr& error);
  int unhandledErrors() const { return _unhandledErrors; }

  /// Runs `create` while no other thread does, and the action that it returns when the run ends.
  void CreatePerRun(const std::function<std::function<void()>()>& create);

 private:
  struct Parts;

  const Clock& _clock;
  FrameTime _frameTime;
  std::atomic<int> _unhandledErrors = 0;
  Owner _work;
  std::unique_ptr<Parts> _parts;
};

/// The run's one `T`, made on first use and destroyed when the run ends: after the scene, and
/// before every such object that was made earlier. Any thread may ask.
///
/// For an `Instance` that something else owns, keep a `Weak`: `PerRun<Weak<Booter>>() = this`.
template <class T>
T& PerRun() {
  static std::atomic<T*> instance;
  if (!instance) {
    Runtime::Current().CreatePerRun([]() -> std::function<void()> {
      if (instance) return {};
      instance = new T();
      return [] {
        delete instance.load();
        instance = nullptr;
      };
    });
  }
  return *instance;
}

/// Calls into game code on behalf of the frame loop, which must go on whatever that code throws.
template <class Action>
void RunGuarded(Action&& action) {
  try {
    action();
  } catch (...) {
    Runtime::ReportUnhandled(std::current_exception());
  }
}

}  // namespace tessaly::inline engine
