/*
 * Looks in the environment first, then falls back to fixed paths under the home folder. Nothing
 * here creates a folder or checks that it exists.
 */
#include "platform/files/user_folders.h"

#include <cstdlib>
#include <sstream>

#include <pwd.h>
#include <unistd.h>

namespace tessaly::platform {
namespace {

// An unset, empty or relative value counts as absent, so the caller's fallback applies.
std::optional<Path> FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || *value != '/') return std::nullopt;
  return value;
}

Path Home() {
  if (auto home = FolderFromEnvironment("HOME")) return *home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw FileError("There is no home folder: set HOME");
}

}  // namespace

Path UserDataFolder() {
  if (auto folder = FolderFromEnvironment("XDG_DATA_HOME")) return *folder;
  return Home() / ".local/share";
}

Path UserPicturesFolder() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";

  // `Home()` is evaluated even where XDG_CONFIG_HOME is set, so a user without a home gets the
  // exception here.
  const Path config = FolderFromEnvironment("XDG_CONFIG_HOME").value_or(Home() / ".config");
  std::istringstream lines(ReadTextFile(config / "user-dirs.dirs").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kKey)) continue;
    // From `XDG_PICTURES_DIR="$HOME/Bilder"` this takes the 12 characters `$HOME/Bilder`, which
    // become `Bilder` under the home folder.
    const std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    if (folder.starts_with(kHome)) return Home() / folder.substr(kHome.size());
    if (folder.starts_with('/')) return folder;
  }
  return Home() / "Pictures";
}

}  // namespace tessaly::platform
