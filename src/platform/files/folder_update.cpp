#include "platform/files/folder_update.h"

#include <algorithm>
#include <cerrno>
#include <ranges>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/drafts.h"

namespace tessaly::platform {
namespace {

using drafts::Fail;

[[noreturn]] void Refuse(const Path& target, std::string_view reason) {
  throw FileError(fmt::format("Cannot write {}: {}", target.string(), reason));
}

void RequirePlain(const Path& name) {
  const bool plain = !name.empty() && std::ranges::none_of(name, [](const Path& part) {
    return part.empty() || part == "." || part == ".." || part == "/";
  });
  if (!plain) Refuse(name, "it is not a plain name within the folder");
}

/// Flushes all that was written to the file system that holds the folder.
void Flush(const Descriptor& folder, const Path& target) {
  if (syncfs(folder.number()) != 0) Fail("write", target);
}

bool Rename(const Path& from, const Path& to, unsigned flags) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0;
}

}  // namespace

FolderUpdate::FolderUpdate(Path folder)
    : _folder(folder.has_filename() ? std::move(folder) : folder.parent_path()) {
  const Path parent = _folder.has_parent_path() ? _folder.parent_path() : Path(".");
  CreateFolder(parent);
  _draft = parent / drafts::NewName();
  if (mkdir(_draft.c_str(), 0777) != 0) Fail("write", _folder);
  _draftLock = Descriptor(open(_draft.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!_draftLock) {
    rmdir(_draft.c_str());
    Fail("write", _folder);
  }
  drafts::Lock(_draftLock);
}

FolderUpdate::~FolderUpdate() {
  _file = Descriptor();
  std::error_code ignored;
  std::filesystem::remove_all(_draft, ignored);
}

void FolderUpdate::AddFolder(const Path& name) {
  RequirePlain(name);
  Path prefix;
  for (const Path& part : name) {
    prefix /= part;
    if (!_added.insert(prefix).second) continue;
    if (mkdir(Draft(prefix).c_str(), 0777) != 0) Fail("write", Target(prefix));
    _folders.push_back(prefix);
  }
}

void FolderUpdate::AddFile(const Path& name) {
  RequirePlain(name);
  CloseFile();
  if (name.has_parent_path()) AddFolder(name.parent_path());
  InterceptWrite(Target(name));
  _file = Descriptor(
      open(Draft(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!_file) Fail("write", Target(name));
  _fileName = name;
  if (_added.insert(name).second) _files.push_back(name);
}

void FolderUpdate::Append(ByteView block) {
  if (!drafts::WriteAll(_file, block)) Fail("write", Target(_fileName));
}

void FolderUpdate::CloseFile() {
  if (!_file) return;
  // Some file systems only tell at the close that the disk is full.
  if (close(_file.Release()) != 0) Fail("write", Target(_fileName));
}

void FolderUpdate::Commit() {
  CloseFile();
  Flush(_draftLock, _folder);
  CheckWhatIsInTheWay();
  std::vector<Done> done;
  try {
    MoveIn(done);
    Flush(_draftLock, _folder);
  } catch (const FileError&) {
    Undo(done);
    throw;
  }
}

/// Everything is checked before anything moves, so that the moves can fail only when the disk does.
void FolderUpdate::CheckWhatIsInTheWay() const {
  struct stat status{};
  if (stat(_folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
    Refuse(_folder, "a file of that name is in the way");
  }
  // Not following links, so that none can lead the files out of the folder.
  for (const Path& name : _folders) {
    if (lstat(Target(name).c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
      Refuse(Target(name), "something that is not a folder is in the way");
    }
  }
  for (const Path& name : _files) {
    if (lstat(Target(name).c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      Refuse(Target(name), "a folder of that name is in the way");
    }
  }
}

void FolderUpdate::MoveIn(std::vector<Done>& done) {
  const auto makeFolder = [&](const Path& name) {
    if (mkdir(Target(name).c_str(), 0777) == 0) {
      done.push_back({Step::MadeFolder, name});
    } else if (errno != EEXIST) {
      Fail("write", Target(name));
    }
  };
  makeFolder({});
  for (const Path& name : _folders) makeFolder(name);

  for (const Path& name : _files) done.push_back({MoveFile(name), name});
}

/// A file that is there already changes places with the new one, which keeps it for an undo.
FolderUpdate::Step FolderUpdate::MoveFile(const Path& name) const {
  const Path from = Draft(name), to = Target(name);
  InterceptWrite(to);
  if (Rename(from, to, RENAME_NOREPLACE)) return Step::Moved;
  const int refusal = errno;
  // Some file systems know neither flag. Nobody else writes into the folder, so a look will do.
  const bool flagless = refusal == EINVAL;
  struct stat status{};
  const bool taken = refusal == EEXIST || (flagless && lstat(to.c_str(), &status) == 0);
  if (!taken) {
    if (flagless && Rename(from, to, 0)) return Step::Moved;
  } else if (Rename(from, to, RENAME_EXCHANGE)) {
    return Step::Swapped;
  } else if (errno == EINVAL && Rename(from, to, 0)) {
    // The new file is whole, but the old one is gone for good.
    return Step::Replaced;
  }
  Fail("write", to);
}

void FolderUpdate::Undo(const std::vector<Done>& done) const {
  for (const auto& [step, name] : std::views::reverse(done)) {
    switch (step) {
      case Step::MadeFolder:
        rmdir(Target(name).c_str());
        break;
      case Step::Moved:
        Rename(Target(name), Draft(name), 0);
        break;
      case Step::Swapped:
        Rename(Draft(name), Target(name), RENAME_EXCHANGE);
        break;
      case Step::Replaced:
        break;
    }
  }
}

}  // namespace tessaly::platform
