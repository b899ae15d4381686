/*
 * Makes chosen file writes fail: each function gives the interceptor a callback that throws a
 * `FileError` for a path it refuses and returns for any other.
 */
#include "tools/playtest/full_disk.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

namespace tessaly::playtest {

platform::WriteInterceptor FullDiskForSaves(std::error_code reason) {
  return platform::WriteInterceptor([reason](const platform::Path& file) {
    // Fragments match anywhere in the path, so "a_thumbnail.png" is refused in whatever folder it
    // lies.
    constexpr std::array<std::string_view, 3> kSaved = {"/Save/", "_thumbnail", "_wallpaper"};
    const std::string path = file.generic_string();
    for (const std::string_view saved : kSaved) {
      if (path.find(saved) != path.npos) {
        throw platform::FileError(fmt::format("Cannot write {}: {}", path, reason.message()),
                                  reason);
      }
    }
  });
}

platform::WriteInterceptor FullDisk(const platform::Path& dataFolder, std::error_code reason) {
  // The slash at the end keeps siblings out: for "/tmp/data", a write to "/tmp/data2/x" does not
  // match "/tmp/data/".
  const std::string folder =
      std::filesystem::absolute(dataFolder).lexically_normal().generic_string() + "/";
  return platform::WriteInterceptor([folder, reason](const platform::Path& file) {
    const std::string path = file.generic_string();
    if (path.starts_with(folder) && !path.starts_with(folder + "LocalServer/")) {
      throw platform::FileError(fmt::format("Cannot write {}: {}", path, reason.message()), reason);
    }
  });
}

}  // namespace tessaly::playtest
