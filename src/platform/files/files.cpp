#include "platform/files/files.h"

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/core/scope_guard.h"
#include "platform/files/drafts.h"

namespace tessaly::platform {
namespace drafts {
namespace {

/// A draft's name is this and a random number of so many hexadecimal digits.
constexpr std::string_view kPrefix = ".draft-";
constexpr std::size_t kDigits = 16;
/// A folder set aside is named this, such a number, a dash and the name of its place.
constexpr std::string_view kAsidePrefix = ".aside-";

/// Belongs to the process rather than to a run, because files are written outside runs as well.
struct Interception {
  std::mutex mutex;
  std::function<void(const Path&)> beforeWrite;
};

Interception& TheInterception() {
  static Interception interception;
  return interception;
}

std::string RandomDigits() {
  std::random_device random;
  const auto number = std::uniform_int_distribution<std::uint64_t>()(random);
  return fmt::format("{:0{}x}", number, kDigits);
}

}  // namespace

std::string NewName() { return fmt::format("{}{}", kPrefix, RandomDigits()); }

std::string AsideName(std::string_view folder) {
  return fmt::format("{}{}-{}", kAsidePrefix, RandomDigits(), folder);
}

void Lock(const Descriptor& draft) { flock(draft.number(), LOCK_EX); }

void Fail(std::string_view action, const Path& file) {
  const std::error_code reason(errno, std::generic_category());
  throw FileError(fmt::format("Cannot {} {}: {}", action, file.string(), reason.message()), reason);
}

bool WriteAll(const Descriptor& out, ByteView content) {
  while (!content.empty()) {
    const ssize_t written = write(out.number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content = content.subspan(written);
  }
  return true;
}

bool IsDraftName(const std::string& name) {
  return name.starts_with(kPrefix) && name.size() == kPrefix.size() + kDigits;
}

/// Whether nobody holds the lock on it. False for a link, which is nobody's draft.
bool IsUnlocked(const Path& path, int flags = 0) {
  const Descriptor draft(
      open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags));
  return draft && flock(draft.number(), LOCK_EX | LOCK_NB) == 0;
}

/// A draft file or folder whose writer has gone.
bool IsAbandoned(const Path& path) { return IsDraftName(path.filename()) && IsUnlocked(path); }

/// The name of the place of a folder that a writer who has gone had set aside.
std::optional<std::string> AbandonedAsideOf(const Path& path) {
  const std::string name = path.filename();
  const std::size_t start = kAsidePrefix.size() + kDigits + 1;
  if (!name.starts_with(kAsidePrefix) || name.size() <= start || name[start - 1] != '-') {
    return std::nullopt;
  }
  std::string place = name.substr(start);
  if (place == "." || place == ".." || !IsUnlocked(path, O_DIRECTORY)) return std::nullopt;
  return place;
}

}  // namespace drafts

namespace {

using drafts::Fail;

/// Makes a rename in the folder last through a power cut. Where the file system cannot, the rename
/// is still as safe against a kill.
void SyncFolder(const Path& file) {
  const Path path = file.has_parent_path() ? file.parent_path() : Path(".");
  const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) fsync(folder.number());
}

/// Writes a draft beside the file and renames it. False if RENAME_NOREPLACE found the name taken.
bool WriteThroughDraft(const Path& file, ByteView content, unsigned renameFlags) {
  InterceptWrite(file);
  const Path draft = file.parent_path() / drafts::NewName();
  const Descriptor out(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!out) Fail("write", file);
  const ScopeGuard removeDraft([&draft] { unlink(draft.c_str()); });
  drafts::Lock(out);

  // Without the sync, a power cut could leave the new name on an empty file.
  if (!drafts::WriteAll(out, content) || fdatasync(out.number()) != 0) Fail("write", file);
  bool written = renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), renameFlags) == 0;
  // Network file systems lack the flag, but a hard link replaces nothing either.
  if (!written && renameFlags == RENAME_NOREPLACE && errno == EINVAL) {
    written = link(draft.c_str(), file.c_str()) == 0;
  }
  if (written) {
    SyncFolder(file);
    return true;
  }
  if (renameFlags == RENAME_NOREPLACE && errno == EEXIST) return false;
  Fail("write", file);
}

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
  WriteThroughDraft(file, content, 0);
}

void WriteFileAtomically(const Path& file, std::string_view content) {
  WriteFileAtomically(file, AsBytes(content));
}

bool WriteNewFile(const Path& file, ByteView content) {
  return WriteThroughDraft(file, content, RENAME_NOREPLACE);
}

void SweepDrafts(const Path& folder, int depth) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    const Path& path = entry->path();
    if (drafts::IsAbandoned(path)) {
      // Only a folder's own entries go, and not what a link inside it leads to.
      std::filesystem::remove_all(path, ignored);
    } else if (const std::optional<std::string> place = drafts::AbandonedAsideOf(path)) {
      // Its writer was killed before another folder took the place, or after. Nobody else writes
      // here, so a look will do.
      struct stat status{};
      if (lstat((folder / *place).c_str(), &status) != 0 && errno == ENOENT) {
        std::filesystem::rename(path, folder / *place, ignored);
      } else {
        std::filesystem::remove_all(path, ignored);
      }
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
  const std::lock_guard lock(drafts::TheInterception().mutex);
  if (drafts::TheInterception().beforeWrite) drafts::TheInterception().beforeWrite(file);
}

WriteInterceptor::WriteInterceptor(std::function<void(const Path&)> beforeWrite) {
  const std::lock_guard lock(drafts::TheInterception().mutex);
  drafts::TheInterception().beforeWrite = std::move(beforeWrite);
}

WriteInterceptor::~WriteInterceptor() {
  const std::lock_guard lock(drafts::TheInterception().mutex);
  drafts::TheInterception().beforeWrite = nullptr;
}

}  // namespace tessaly::platform
