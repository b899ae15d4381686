#pragma once

#include "platform/files/files.h"

namespace tessaly::platform {

/// Where the desktop keeps applications' data, and the user's pictures. They may not exist yet.
/// Both throw `FileError` if the user has no home.
Path UserDataFolder();
Path UserPicturesFolder();

}  // namespace tessaly::platform
