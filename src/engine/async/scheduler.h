#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/async/task.h"
#include "engine/async/thread_pool.h"

namespace tessaly::inline engine {

/// Keeps everything that waits for a later moment of the frame loop, which calls the three `Run`
/// steps. Game code goes through wait.h.
class Scheduler {
 public:
  ThreadPool& pool() { return _pool; }

  /// Any thread.
  void Post(std::function<void()> action);
  void CountBackgroundWork(int change) { _backgroundWork += change; }
  /// Whether an answer from another thread is yet to come.
  bool workingInBackground() const { return _backgroundWork > 0 || !_pool.idle(); }
  /// Whether one has come and is yet to be delivered.
  bool anyPosted() const;
  /// Either.
  bool busy() const { return workingInBackground() || anyPosted(); }

  /// Completes once both the frames and the game seconds have passed.
  Task<> Wait(int frames, float seconds);
  Task<> WaitForEndOfFrame() { return _endOfFrame.task(); }

  void RunPosted();
  void RunWaits();
  void RunEndOfFrame();

  /// Runs pool jobs, their continuations and the jobs that those start, until none is left.
  void FinishPoolWork();
  /// Drops whatever still waits.
  void Close();

 private:
  struct Waiting {
    std::int64_t frame;
    double time;
    TaskSource<> source;
  };

  std::vector<std::function<void()>> TakePosted();

  mutable std::mutex _postedMutex;
  std::vector<std::function<void()>> _posted;
  std::atomic<int> _backgroundWork = 0;
  std::vector<Waiting> _waits;
  TaskSource<> _endOfFrame;
  ThreadPool _pool;
};

}  // namespace tessaly::inline engine
