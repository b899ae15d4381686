#include "platform/files/data_folder.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "platform/files/drafts.h"
#include "platform/files/user_folders.h"

namespace tessaly::platform {
namespace {

/// The deepest files are a picture's, in Cache/ID/: a level below the folders in the data folder.
constexpr int kFolderDepth = 1;

[[noreturn]] void Fail(const Path& folder, std::string_view problem,
                       std::error_code reason = {errno, std::generic_category()}) {
  throw FileError(
      fmt::format("The data folder {} {}: {}", folder.string(), problem, reason.message()), reason);
}

}  // namespace

Path DataFolder::DefaultPath() { return UserDataFolder() / "tessaly"; }

Path DataFolder::LinkedFolderOf(const Path& dataFolder, const Path& file) {
  const Path within = file.lexically_relative(dataFolder);
  if (within.empty() || *within.begin() == ".." || *within.begin() == ".") {
    return file.parent_path();
  }
  auto part = within.begin();
  const Path first = *part;
  return ++part == within.end() ? dataFolder : dataFolder / first;
}

DataFolder::DataFolder(const Path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error) _path = std::filesystem::canonical(path, error);
  if (error) Fail(path, "cannot be created", error);

  if (access(_path.c_str(), W_OK | X_OK) != 0) Fail(_path, "cannot be written");
  _lock = Descriptor(open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (!_lock) Fail(_path, "cannot be written");

  if (flock(_lock.number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) Fail(_path, "cannot be locked");
    throw DataFolderInUse(
        fmt::format("The data folder {} is in use by another game", _path.string()));
  }
  SweepDrafts(_path);
  // A player may have made one of these a link to a folder on another disk; below them, no link
  // is followed. Nor is one of a name that a writer gives, which is not the player's.
  std::error_code ignored;
  for (std::filesystem::directory_iterator entry(_path, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!drafts::ParseName(entry->path().filename().native()) && entry->is_directory(ignored)) {
      SweepDrafts(entry->path(), kFolderDepth);
    }
  }
}

}  // namespace tessaly::platform
