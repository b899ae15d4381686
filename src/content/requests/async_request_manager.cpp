/*
 * Starts queued downloads from a scheduled loop, level by level from 0 upwards.
 * `QueueRequestRunAction` just stacks an action; `ServiceLoop` later takes a slot and runs it, and
 * the callback passed to the action gives the slot back.
 */
#include "content/requests/async_request_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "frame/services/global_scheduler.h"

namespace tessaly::content {

void AsyncRequestManager::Init(const Config& config) {
  _initState.Start();
  try {
    // At least one level, so that clamping has a valid range: 5 makes six levels, -3 makes one.
    _levels.resize(std::max(config.maxPriorityNumber, 0) + 1);
    _maxCocurrentRequestNumber = config.maxCocurrentRequestNumber;
    config.scheduleService.Schedule(*this, [this] { ServiceLoop(); });
    _initState.Confirm();
  } catch (const std::exception& error) {
    Log::Exception(error);
    _initState.Fail();
  }
}

void AsyncRequestManager::QueueRequestRunAction(int priority, RequestRunAction runAction) {
  _levels[ClampPriority(priority)].waiting.push_back(std::move(runAction));
}

int AsyncRequestManager::ClampPriority(int priority) const {
  return std::clamp(priority, 0, static_cast<int>(_levels.size()) - 1);
}

void AsyncRequestManager::ServiceLoop() {
  for (Level& level : _levels) {
    while (level.runningCount < _maxCocurrentRequestNumber && !level.waiting.empty()) {
      const RequestRunAction run = std::move(level.waiting.back());
      level.waiting.pop_back();
      // Counted before the action runs, because a request disposed of while it waited can free its
      // slot inside that call.
      ++level.runningCount;
      run([this](int priority) { OnRequestFinish(priority); });
    }
  }
}

void AsyncRequestManager::OnRequestFinish(int priority) {
  --_levels[ClampPriority(priority)].runningCount;
}

}  // namespace tessaly::content
