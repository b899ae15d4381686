#include "platform/files/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/core/scope_guard.h"
#include "platform/files/drafts.h"

namespace tessaly::platform {
namespace {

using drafts::Fail;
using drafts::Leftover;

/// Belongs to the process rather than to a run, because files are written outside runs as well.
struct Interception {
  std::mutex mutex;
  std::function<void(const Path&)> beforeWrite;
};

Interception& TheInterception() {
  static Interception interception;
  return interception;
}

Descriptor OpenFolder(const Path& folder) {
  return Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

/// Removes the empty file that claimed a name, if it is still the one at the name.
void RemoveClaim(const Descriptor& folder, const std::string& name, const Descriptor& claim) {
  struct stat mine{}, there{};
  if (fstat(claim.number(), &mine) == 0 &&
      fstatat(folder.number(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
      mine.st_dev == there.st_dev && mine.st_ino == there.st_ino && there.st_size == 0) {
    unlinkat(folder.number(), name.c_str(), 0);
  }
}

/// Gives the draft the file's name unless that is taken, and then returns false. `draft` follows
/// the draft if it is renamed on the way.
bool PutNew(const Descriptor& folder, std::string& draft, const Path& file) {
  const std::string name = file.filename();
  if (drafts::Rename(folder, draft, name, RENAME_NOREPLACE)) return true;
  if (errno == EEXIST) return false;
  if (!drafts::CannotRenameHere(errno)) Fail("write", file);
  // A hard link replaces nothing either.
  if (drafts::Link(folder, draft, folder, name)) return true;
  if (errno == EEXIST) return false;
  if (!drafts::CannotLinkHere(errno)) Fail("write", file);

  // Neither: only a new file is made where none is, so an empty one claims the name, and the whole
  // file, under a name that says whose it is, then takes its place.
  InterceptWrite(file);
  const std::string claimName = drafts::NameFor(Leftover::Claim, name);
  if (!drafts::Rename(folder, draft, claimName)) Fail("write", file);
  draft = claimName;
  InterceptWrite(file);
  const Descriptor claim(openat(folder.number(), name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!claim && errno == EEXIST) return false;
  if (!claim) Fail("write", file);
  try {
    InterceptWrite(file);
    if (!drafts::Rename(folder, draft, name)) Fail("write", file);
  } catch (...) {
    RemoveClaim(folder, name, claim);
    throw;
  }
  return true;
}

/// Writes a draft in the folder and gives it the file's name, replacing what is there or, unless
/// `replace`, returning false if the name is taken.
bool WriteThroughDraft(const Descriptor& folder, const Path& file, ByteView content, bool replace) {
  if (!folder) Fail("write", file);
  InterceptWrite(file);
  std::string draft = drafts::NewName();
  const Descriptor out(
      openat(folder.number(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!out) Fail("write", file);
  const ScopeGuard removeDraft([&] { unlinkat(folder.number(), draft.c_str(), 0); });
  drafts::Lock(out);

  // Without the sync, a power cut could leave the new name on an empty file.
  if (!drafts::WriteAll(out, content) || fdatasync(out.number()) != 0) Fail("write", file);
  if (replace) {
    if (!drafts::Rename(folder, draft, file.filename())) Fail("write", file);
  } else if (!PutNew(folder, draft, file)) {
    return false;
  }
  // Makes the rename last through a power cut. Where the file system cannot, it is still as safe
  // against a kill.
  fsync(folder.number());
  return true;
}

Path FolderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : Path("."); }

}  // namespace

std::optional<Bytes> ReadFile(const Path& file) {
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  struct stat status{};
  if (!in || fstat(in.number(), &status) != 0) Fail("read", file);

  // The size is only a hint: pipes and the files in /proc report none.
  Bytes content(status.st_size + 1);
  std::size_t size = 0;
  while (const ssize_t got = read(in.number(), &content[size], content.size() - size)) {
    if (got < 0 && errno != EINTR) Fail("read", file);
    if (got > 0) size += got;
    if (size == content.size()) content.resize(2 * size + BUFSIZ);
  }
  content.resize(size);
  return content;
}

std::optional<std::string> ReadTextFile(const Path& file) {
  const auto content = ReadFile(file);
  if (!content) return std::nullopt;
  return std::string(AsText(*content));
}

Bytes ReadExistingFile(const Path& file) {
  auto content = ReadFile(file);
  if (!content) throw FileError(fmt::format("There is no file {}", file.string()));
  return std::move(*content);
}

void WriteFileAtomically(const Path& file, ByteView content) {
  WriteThroughDraft(OpenFolder(FolderOf(file)), file, content, true);
}

void WriteFileAtomically(const Path& file, std::string_view content) {
  WriteFileAtomically(file, AsBytes(content));
}

void WriteFileBelow(const Path& top, const Path& file, ByteView content) {
  const Path within = FolderOf(file).lexically_relative(top);
  if (within.empty() ||
      std::ranges::any_of(within, [](const Path& part) { return part == ".."; })) {
    throw FileError(
        fmt::format("Cannot write {}: it lies outside {}", file.string(), top.string()));
  }
  CreateFolder(top);
  Descriptor folder = OpenFolder(top);
  if (!folder) Fail("write", file);
  Path reached = top;
  for (const Path& part : within) {
    if (part == ".") continue;
    reached /= part;
    if (mkdirat(folder.number(), part.c_str(), 0777) != 0 && errno != EEXIST) {
      Fail("write", file);
    }
    folder = Descriptor(
        openat(folder.number(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder) continue;
    if (errno != ELOOP && errno != ENOTDIR) Fail("write", file);
    const std::error_code reason(errno, std::generic_category());
    throw FileError(fmt::format("Cannot write {}: {} is no folder but a link or a file",
                                file.string(), reached.string()),
                    reason);
  }
  WriteThroughDraft(folder, file, content, true);
}

bool WriteNewFile(const Path& file, ByteView content) {
  return WriteThroughDraft(OpenFolder(FolderOf(file)), file, content, false);
}

void SweepDrafts(const Path& folder, int depth) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    const Path& path = entry->path();
    if (drafts::ParseName(path.filename().native())) {
      drafts::Finish(folder, path.filename());
    } else if (depth > 0 && !entry->is_symlink(ignored) && entry->is_directory(ignored)) {
      SweepDrafts(path, depth - 1);
    }
  }
}

void CreateFolder(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    throw FileError(fmt::format("Cannot create {}: {}", folder.string(), error.message()), error);
}

void InterceptWrite(const Path& file) {
  const std::lock_guard lock(TheInterception().mutex);
  if (TheInterception().beforeWrite) TheInterception().beforeWrite(file);
}

WriteInterceptor::WriteInterceptor(std::function<void(const Path&)> beforeWrite) {
  const std::lock_guard lock(TheInterception().mutex);
  TheInterception().beforeWrite = std::move(beforeWrite);
}

WriteInterceptor::~WriteInterceptor() {
  const std::lock_guard lock(TheInterception().mutex);
  TheInterception().beforeWrite = nullptr;
}

}  // namespace tessaly::platform
