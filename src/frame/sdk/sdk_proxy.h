#pragma once

#include <string>

#include "engine/async/task.h"

namespace tessaly::inline frame {

/// The game's wrapper around one outside service.
class SdkProxy : public Owner {
 public:
  virtual ~SdkProxy() = default;

  /// Called once, by `SDKContainer`. Completes when the service has started.
  virtual Task<> Init() = 0;
};

/// Implemented by the one wrapper that takes the user properties of
/// `SDKContainer::PutUserDefaultValue`: that of Firebase Analytics.
class IUserPropertySink {
 public:
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;

 protected:
  ~IUserPropertySink() = default;
};

}  // namespace tessaly::inline frame
