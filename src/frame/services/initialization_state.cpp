/*
 * Moves the state forward under a lock and lets the first ending decide the result.
 */
#include "frame/services/initialization_state.h"

namespace tessaly::inline frame {

bool InitializationState::Start() {
  const std::lock_guard lock(_stateLock);
  if (_state != InitializationStage::RAW) return false;
  _state = InitializationStage::IN_PROGRESS;
  return true;
}

void InitializationState::End(InitializationStage stage) {
  {
    const std::lock_guard lock(_stateLock);
    if (_state == InitializationStage::FAILED || _state == InitializationStage::SUCCEEDED) return;
    _state = stage;
  }
  // Outside the lock, since a resumed waiter may call back into this object.
  _initTask.Complete(stage == InitializationStage::SUCCEEDED);
}

}  // namespace tessaly::inline frame
