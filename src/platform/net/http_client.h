#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/task.h"
#include "platform/files/files.h"

namespace tessaly::platform {

struct Transfer;

/// The network thread. It carries all of a run's transfers at once and reuses their connections.
/// Those still under way when it dies are dropped.
class HttpClient {
 public:
  /// The system's roots are trusted, and with them those in `caFile` unless that is empty.
  explicit HttpClient(Path caFile);
  ~HttpClient();

  /// Completes when the transfer's `incoming` is final.
  Task<> Carry(std::shared_ptr<Transfer> transfer);

 private:
  class Exchanges;

  void Serve();
  std::vector<std::shared_ptr<Transfer>> TakeWaiting();

  std::unique_ptr<Exchanges> _exchanges;
  std::mutex _waitingMutex;
  std::vector<std::shared_ptr<Transfer>> _waiting;
  std::atomic<bool> _closing = false;
  std::thread _thread;
};

}  // namespace tessaly::platform
