#pragma once

#include "frame/config/global_config.h"

namespace tessaly::tracking {

/// Describes the player's configuration to Firebase Analytics, so that reports can be split by it.
/// For after `ApplyRemoteValues`.
void SetUserProperties(const GlobalConfig& config);

}  // namespace tessaly::tracking
