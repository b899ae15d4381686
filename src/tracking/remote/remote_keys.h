#pragma once

#include <map>
#include <string>

#include "frame/config/global_config.h"

namespace tessaly::tracking {

/// Every remote key, with the text that it has until the service gives it another.
std::map<std::string, std::string> RemoteDefaults();

/// Copies the active values, key by key. A malformed one throws, and those before it stay.
void ApplyRemoteValues(GlobalConfig& config);

}  // namespace tessaly::tracking
