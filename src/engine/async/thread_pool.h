#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaly::inline engine {

/// Worker threads that start jobs in the order given. It finishes every job before it dies.
class ThreadPool {
 public:
  ThreadPool();
  ~ThreadPool();

  /// The job must not throw.
  void Submit(std::function<void()> job);
  bool idle() const;
  void WaitUntilIdle();

 private:
  void Serve();

  mutable std::mutex _mutex;
  std::condition_variable _jobAdded;
  std::condition_variable _jobEnded;
  std::deque<std::function<void()>> _jobs;
  int _unfinished = 0;
  bool _closing = false;
  std::vector<std::thread> _workers;
};

}  // namespace tessaly::inline engine
