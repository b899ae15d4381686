#pragma once

#include <mutex>

#include "engine/async/task.h"

namespace tessaly::inline frame {

/// How far something has come with starting. It ends once, in success or in failure, and later
/// calls change nothing. Any thread may move it on; waiters resume outside its lock.
class InitializationState {
 public:
  enum class InitializationStage { RAW = 0, IN_PROGRESS = 1, FAILED = 2, SUCCEEDED = 3 };

  /// True for the first call alone, and only if it has not ended.
  bool Start();
  /// These two need no `Start`.
  void Confirm() { End(InitializationStage::SUCCEEDED); }
  void Fail() { End(InitializationStage::FAILED); }

  /// Completes with whether it succeeded, and never with an error.
  Task<bool> InitTask() const { return _initTask.task(); }

 private:
  void End(InitializationStage stage);

  std::mutex _stateLock;
  InitializationStage _state = InitializationStage::RAW;
  TaskSource<bool> _initTask;
};

}  // namespace tessaly::inline frame
