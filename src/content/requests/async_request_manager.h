#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "frame/services/game_service_base.h"

namespace tessaly::inline frame {
class GlobalScheduler;
}

namespace tessaly::content {

class BaseQueuedRequest;

/// The queue that every download of content goes through. Each priority level has its own limit of
/// running requests, so images never hold up the content API. Within a level the newest request
/// starts first: after a fast scroll, that is what the player is looking at.
class AsyncRequestManager : public GameServiceBase {
 public:
  struct Config {
    GlobalScheduler& scheduleService;
    int maxPriorityNumber = 5;          ///< The levels are 0, which is served first, to this.
    int maxCocurrentRequestNumber = 5;  ///< For each level.
  };

  /// Frees the slot that a request of that priority ran in.
  using FinishCallback = std::function<void(int priority)>;
  using RequestRunAction = std::function<void(FinishCallback)>;

  void Init(const Config& config);

  /// A priority beyond the levels counts as the nearest one.
  template <std::derived_from<BaseQueuedRequest> T>
  std::shared_ptr<T> BuildRequest(int priority) {
    auto request = std::make_shared<T>(priority);
    request->SetRequestManager(this);
    return request;
  }

 private:
  friend class BaseQueuedRequest;

  struct Level {
    std::vector<RequestRunAction> waiting;  ///< A stack.
    int runningCount = 0;
  };

  void QueueRequestRunAction(int priority, RequestRunAction runAction);
  int ClampPriority(int priority) const;
  void ServiceLoop();
  void OnRequestFinish(int priority);

  std::vector<Level> _levels;
  int _maxCocurrentRequestNumber = 0;
};

}  // namespace tessaly::content
