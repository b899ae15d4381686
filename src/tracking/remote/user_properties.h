#pragma once

#include "frame/config/global_config.h"

namespace tessaly::tracking {

/// Describes the player's configuration to Firebase Analytics, so that reports can be split by it.
/// For after `ApplyRemoteValues`.
void SetUserProperties(const GlobalConfig& config);

/// Describes it again, as the store now holds the player's days, where it has been described in
/// this run. Before that the remote values are not there to describe: the fetch describes the
/// player once it has applied them, from the days as they stand then.
void RenewUserProperties(const GlobalConfig& config);

}  // namespace tessaly::tracking
