#pragma once

#include "engine/async/task.h"

namespace tessaly::inline frame {

/// The game's wrapper around one outside service.
class SdkProxy : public Owner {
 public:
  virtual ~SdkProxy() = default;

  /// Called once, by `SDKContainer`. Completes when the service has started.
  virtual Task<> Init() = 0;
};

}  // namespace tessaly::inline frame
