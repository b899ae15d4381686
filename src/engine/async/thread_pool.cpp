/*
 * Runs jobs on a few threads that share one queue and one mutex. A job counts as unfinished from
 * `Submit` until after it has run, so `idle` covers running jobs too.
 */
#include "engine/async/thread_pool.h"

#include <algorithm>

namespace tessaly::inline engine {
namespace {

constexpr unsigned kFewestWorkers = 2;
constexpr unsigned kMostWorkers = 4;

}  // namespace

ThreadPool::ThreadPool() {
  // Sixteen hardware threads give four workers; an unknown count, reported as 0, gives two.
  const unsigned count =
      std::clamp(std::thread::hardware_concurrency(), kFewestWorkers, kMostWorkers);
  while (_workers.size() < count) _workers.emplace_back(&ThreadPool::Serve, this);
}

ThreadPool::~ThreadPool() {
  {
    const std::lock_guard lock(_mutex);
    _closing = true;
  }
  _jobAdded.notify_all();
  for (std::thread& worker : _workers) worker.join();
}

void ThreadPool::Submit(std::function<void()> job) {
  {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    ++_unfinished;
  }
  _jobAdded.notify_one();
}

bool ThreadPool::idle() const {
  const std::lock_guard lock(_mutex);
  return _unfinished == 0;
}

void ThreadPool::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _jobEnded.wait(lock, [this] { return _unfinished == 0; });
}

void ThreadPool::Serve() {
  std::unique_lock lock(_mutex);
  while (true) {
    _jobAdded.wait(lock, [this] { return _closing || !_jobs.empty(); });
    // Waking to an empty queue means closing, so queued jobs are finished first.
    if (_jobs.empty()) return;
    auto job = std::move(_jobs.front());
    _jobs.pop_front();

    lock.unlock();
    job();
    // Frees the captures while unlocked and before the job counts as ended, so their destructors
    // may call `Submit`.
    job = nullptr;
    lock.lock();

    --_unfinished;
    _jobEnded.notify_all();
  }
}

}  // namespace tessaly::inline engine
