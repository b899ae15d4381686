#pragma once

#include <string>

#include "platform/files/files.h"

namespace tessaly::playtest {

/// While the result lives, the disk takes a picture's package and nothing that the game saves of
/// the player's work: no record, list or registry under "Save/", and no thumbnail or wallpaper of a
/// finished picture. Each refused write throws a `FileError` that ends with `reason`.
platform::WriteInterceptor FullDiskForSaves(std::string reason);

/// While the result lives, the disk of the data folder takes no write at all, from the preferences
/// to the reports. The local content server in that folder stands for one far away, and keeps its
/// own disk.
platform::WriteInterceptor FullDisk(const platform::Path& dataFolder, std::string reason);

}  // namespace tessaly::playtest
