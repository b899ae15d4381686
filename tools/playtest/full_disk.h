#pragma once

#include <system_error>

#include "platform/files/files.h"

namespace tessaly::playtest {

/// While the result lives, the disk takes a picture's package and nothing that the game saves of
/// the player's work: no record, list or registry under "Save/", and no thumbnail or wallpaper of a
/// finished picture. Each refused write throws a `FileError` for `reason`.
platform::WriteInterceptor FullDiskForSaves(
    std::error_code reason = std::make_error_code(std::errc::no_space_on_device));

/// While the result lives, the disk of the data folder takes no write at all, from the preferences
/// to the reports. The local content server in that folder stands for one far away, and keeps its
/// own disk.
platform::WriteInterceptor FullDisk(
    const platform::Path& dataFolder,
    std::error_code reason = std::make_error_code(std::errc::no_space_on_device));

}  // namespace tessaly::playtest
