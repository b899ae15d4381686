#pragma once

#include "engine/async/task.h"

namespace tessaly::platform {

/// How an image job reports one step. The job keeps a copy and reports from its own thread; the
/// first report counts, and whoever awaits it resumes on the main thread.
class JavaOperationCallback {
 public:
  Task<bool> succeeded() const { return _step.task(); }

  void OnComplete() const { _step.Complete(true); }
  void OnFail() const { _step.Complete(false); }

  /// Begins the next step, which late reports of the last one cannot reach.
  void Reset() { _step = {}; }

 private:
  TaskSource<bool> _step;
};

}  // namespace tessaly::platform
