#include "platform/files/folder_update.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/drafts.h"

namespace tessaly::platform {
namespace {

using drafts::Fail;
using drafts::Leftover;

/// A kept file is copied in blocks of this many bytes where it cannot be linked.
constexpr std::size_t kCopyBlock = std::size_t{64} << 10;

[[noreturn]] void Refuse(const Path& target, std::string_view reason) {
  throw FileError(fmt::format("Cannot write {}: {}", target.string(), reason));
}

bool IsPlain(const Path& name) {
  return !name.empty() && std::ranges::none_of(name, [](const Path& part) {
    return part.empty() || part == "." || part == ".." || part == "/";
  });
}

void RequirePlain(const Path& name) {
  if (!IsPlain(name)) Refuse(name, "it is not a plain name within the folder");
}

/// The names in a folder, read through a descriptor of its own.
std::vector<std::string> NamesIn(const Descriptor& folder) {
  std::vector<std::string> names;
  DIR* listing = fdopendir(dup(folder.number()));
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(listing);
  return names;
}

void RemoveQuietly(const Path& parent, const std::string& name) noexcept {
  try {
    std::error_code ignored;
    // A link goes, and not what it leads to.
    std::filesystem::remove_all(parent / name, ignored);
  } catch (...) {
    // Out of memory: the next sweep removes it.
  }
}

}  // namespace

FolderUpdate::FolderUpdate(Path folder, std::span<const Path> kept)
    : _folder(folder.has_filename() ? std::move(folder) : folder.parent_path()),
      _name(_folder.filename()),
      _parentPath(_folder.has_parent_path() ? _folder.parent_path() : Path(".")) {
  RequirePlain(_name);
  for (const Path& name : kept) {
    RequirePlain(name);
    if (name.has_parent_path()) Refuse(name, "a kept name must be one within the folder itself");
    _kept.push_back(name.string());
  }
  CreateFolder(_parentPath);
  // Opened once, following whatever links lead to it, so that every later step stays within it.
  _parent = Descriptor(open(_parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!_parent) Fail("write", _folder);
  _draftName = drafts::NewName();
  if (mkdirat(_parent.number(), _draftName.c_str(), 0777) != 0) Fail("write", _folder);
  _draft = Descriptor(openat(_parent.number(), _draftName.c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!_draft) {
    const int reason = errno;
    unlinkat(_parent.number(), _draftName.c_str(), AT_REMOVEDIR);
    errno = reason;
    Fail("write", _folder);
  }
  drafts::Lock(_draft);

  // An earlier update that could not put its new folder in place did not end; it comes first.
  const std::string ready = drafts::NameFor(Leftover::Ready, _name);
  struct stat status{};
  if (fstatat(_parent.number(), ready.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      !drafts::Finish(_parentPath, ready)) {
    RemoveLeftovers();
    Refuse(_folder, "an earlier update of it cannot be finished");
  }
}

FolderUpdate::~FolderUpdate() {
  _file = Descriptor();
  RemoveLeftovers();
}

void FolderUpdate::RemoveLeftovers() noexcept {
  if (_ready) {
    // It is the folder already; once unlocked, it can be finished as a sweep would.
    _draft = Descriptor();
    try {
      _ready = !drafts::Finish(_parentPath, _draftName);
    } catch (...) {
      // Out of memory: the next sweep or update finishes it.
    }
    return;
  }
  RemoveQuietly(_parentPath, _draftName);
  // Not when it could not be put back: then it is the folder, and the next sweep returns it.
  if (_committed && !_asideName.empty()) RemoveQuietly(_parentPath, _asideName);
}

void FolderUpdate::AddFolder(const Path& name) {
  RequirePlain(name);
  Path prefix;
  for (const Path& part : name) {
    prefix /= part;
    if (_added.contains(prefix)) continue;
    InterceptWrite(Target(prefix));
    if (mkdirat(_draft.number(), prefix.c_str(), 0777) != 0) Fail("write", Target(prefix));
    _added.insert(prefix);
  }
}

void FolderUpdate::AddFile(const Path& name) {
  RequirePlain(name);
  CloseFile();
  if (name.has_parent_path()) AddFolder(name.parent_path());
  InterceptWrite(Target(name));
  // The draft holds nothing but what was made here, so no link can be on the way, and each file is
  // new: one that is there already is another name that this file system takes for the same.
  _file = Descriptor(openat(_draft.number(), name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!_file) Fail("write", Target(name));
  _fileName = name;
  _added.insert(name);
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
  // Only a real folder gives up what is kept: a file or a link of its name is simply replaced.
  Descriptor old(
      openat(_parent.number(), _name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!old && errno != ENOENT && errno != ENOTDIR && errno != ELOOP) Fail("read", _folder);
  if (old) {
    for (const std::string& name : _kept) {
      if (!_added.contains(name)) Keep(old, name);
    }
  }
  // One flush makes the whole new folder last before it takes the name.
  if (syncfs(_draft.number()) != 0) Fail("write", _folder);

  struct stat status{};
  const bool taken = fstatat(_parent.number(), _name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  if (!taken && errno != ENOENT) Fail("read", _folder);
  PutInPlace(std::move(old), taken);
  _committed = true;
  // Where the file system cannot make the rename last, it is still as safe against a kill.
  fsync(_parent.number());

  try {
    InterceptWrite(Target({}));
  } catch (...) {
    // The old folder is left to the destructor.
    return;
  }
  RemoveLeftovers();
}

void FolderUpdate::Keep(const Descriptor& old, const std::string& name) const {
  struct stat status{};
  if (fstatat(old.number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return;
    Fail("read", Target(name));
  }
  if (!S_ISREG(status.st_mode)) return;
  InterceptWrite(Target(name));
  if (drafts::Link(old, name, _draft, name)) return;
  // Some file systems give a file only one name (FAT, some network ones).
  const Descriptor in(openat(old.number(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in) Fail("read", Target(name));
  Descriptor out(openat(_draft.number(), name.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!out) Fail("write", Target(name));
  std::vector<std::uint8_t> block(kCopyBlock);
  for (;;) {
    const ssize_t got = read(in.number(), block.data(), block.size());
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("read", Target(name));
    if (!drafts::WriteAll(out, {block.data(), static_cast<std::size_t>(got)})) {
      Fail("write", Target(name));
    }
  }
  if (close(out.Release()) != 0) Fail("write", Target(name));
}

void FolderUpdate::PutInPlace(Descriptor old, bool taken) {
  InterceptWrite(Target({}));
  if (drafts::Rename(_parent, _draftName, _name, taken ? RENAME_EXCHANGE : RENAME_NOREPLACE)) {
    return;
  }
  if (!drafts::CannotRenameHere(errno)) Fail("write", _folder);

  // The file system cannot exchange here. Nobody else writes beside the folder, so a look will do.
  if (!old) {
    if (taken && unlinkat(_parent.number(), _name.c_str(), 0) != 0) Fail("write", _folder);
    if (!drafts::Rename(_parent, _draftName, _name)) Fail("write", _folder);
    return;
  }
  // Locked, so that no sweep takes it for one that a killed writer left.
  drafts::Lock(old);
  _asideName = drafts::NameFor(Leftover::Aside, _name);
  if (!drafts::Rename(_parent, _name, _asideName)) {
    _asideName.clear();
    if (!drafts::CannotRenameHere(errno)) Fail("write", _folder);
    ReplaceInPlace(old);
    return;
  }
  _aside = std::move(old);
  try {
    InterceptWrite(Target({}));
    if (!drafts::Rename(_parent, _draftName, _name)) Fail("write", _folder);
  } catch (...) {
    // If even this fails, the lock goes with this object, and the next sweep puts it back.
    if (drafts::Rename(_parent, _asideName, _name)) _asideName.clear();
    throw;
  }
}

void FolderUpdate::ReplaceInPlace(const Descriptor& old) {
  const std::string ready = drafts::NameFor(Leftover::Ready, _name);
  InterceptWrite(Target({}));
  if (!drafts::Rename(_parent, _draftName, ready)) Fail("write", _folder);
  // From here on, the new folder is the one: whoever finds it ready puts it in place.
  _draftName = ready;
  _ready = true;
  fsync(_parent.number());
  try {
    for (const std::string& name : NamesIn(old)) {
      InterceptWrite(Target(name));
      RemoveQuietly(_folder, name);
    }
    InterceptWrite(Target({}));
    if (drafts::PutReady(_parentPath, ready, _name)) {
      _ready = false;
      return;
    }
  } catch (...) {
    // Tried again below, as a sweep would.
  }
  // Unlocked, so that it can be finished as a sweep would finish it.
  _draft = Descriptor();
  if (drafts::Finish(_parentPath, ready)) {
    _ready = false;
    return;
  }
  // The change has happened, but the folder's name does not show it yet: the next update of the
  // folder or the next sweep finishes it. The caller must not read the folder meanwhile.
  drafts::Fail("write", _folder);
}

}  // namespace tessaly::platform
