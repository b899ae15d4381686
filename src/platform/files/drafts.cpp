#include "platform/files/drafts.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::platform {
namespace {

/// A draft's name is this and a random number of so many hexadecimal digits.
constexpr std::string_view kDraftPrefix = ".draft-";
constexpr std::size_t kDigits = 16;

/// The other leftovers are named by their prefix, such a number, a dash and the name of the place.
struct LeftoverPrefix {
  drafts::Leftover kind;
  std::string_view prefix;
};
constexpr std::array kPrefixes = {
    LeftoverPrefix{drafts::Leftover::Aside, ".aside-"},
    LeftoverPrefix{drafts::Leftover::Ready, ".ready-"},
    LeftoverPrefix{drafts::Leftover::Claim, ".claim-"},
};

/// What a test has the writers act as on. Belongs to the process, as the writers do.
enum class Simulated { Nothing, Plain, LowerLayer };
std::atomic<Simulated> simulated = Simulated::Nothing;

std::string Digits(std::uint64_t number) { return fmt::format("{:0{}x}", number, kDigits); }

std::string RandomDigits() {
  std::random_device random;
  return Digits(std::uniform_int_distribution<std::uint64_t>()(random));
}

/// The same for the same text in every run (FNV-1a).
std::string DigitsOf(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return Digits(hash);
}

bool IsHexadecimal(std::string_view digits) {
  return digits.size() == kDigits &&
         digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Simulates the refusal of the file system that a test has set, if it refuses: then false.
bool SimulatedRename(const Descriptor& folder, const std::string& from, unsigned flags) {
  switch (simulated.load()) {
    case Simulated::Nothing:
      return true;
    case Simulated::Plain:
      errno = EINVAL;
      return flags == 0;
    case Simulated::LowerLayer: {
      // Only what a writer made here is in the upper layer; every other folder is in the lower.
      struct stat status{};
      const bool lowerFolder =
          !drafts::ParseName(from) &&
          fstatat(folder.number(), from.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISDIR(status.st_mode);
      errno = EXDEV;
      return !lowerFolder && (flags & RENAME_EXCHANGE) == 0;
    }
  }
  return true;
}

/// Whether nobody holds the lock on it. False for a link, which is nobody's draft.
bool IsUnlocked(const Path& path, int flags = 0) {
  const Descriptor draft(
      open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | flags));
  return draft && flock(draft.number(), LOCK_EX | LOCK_NB) == 0;
}

/// Whether a look finds a link there, without following it.
bool IsLink(const Path& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

/// Whether a look finds nothing of that name.
bool IsFree(const Path& path) {
  struct stat status{};
  return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}
/// Whether a look finds a file there, or an empty one (a claim's).
bool IsRegularFile(const Path& path, bool empty = false) {
  struct stat status{};
  return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         (!empty || status.st_size == 0);
}
bool IsEmptyFile(const Path& path) { return IsRegularFile(path, true); }

/// Does with a leftover whose writer has gone what its kind asks. Nobody else writes beside a
/// picture's folder, so a look will do there; a claim's empty file can only be given way by
/// another program within a moment.
bool FinishAbandoned(const Path& folder, const Path& path, const drafts::LeftoverName& leftover) {
  using drafts::Leftover;
  // No writer makes a link. One that bears a writer's name is not its leftover to follow, put in
  // place or read, and would keep that name from the next writer: it goes, as a link.
  if (IsLink(path)) return unlink(path.c_str()) == 0;
  std::error_code ignored;
  const Path place = folder / leftover.place;
  switch (leftover.kind) {
    case Leftover::Draft:
      if (!IsUnlocked(path)) return false;
      // Only a folder's own entries go, and not what a link inside it leads to.
      std::filesystem::remove_all(path, ignored);
      return !ignored;
    case Leftover::Aside:
      // Its writer was killed before another folder took the place, or after.
      if (!IsUnlocked(path, O_DIRECTORY)) return false;
      if (IsFree(place)) {
        std::filesystem::rename(path, place, ignored);
      } else {
        std::filesystem::remove_all(path, ignored);
      }
      return !ignored;
    case Leftover::Ready:
      // The new folder had already taken over: what is left of the old one goes, a link only as
      // a link. If that fails, the next sweep tries again.
      if (!IsUnlocked(path, O_DIRECTORY)) return false;
      return drafts::PutReady(folder, path.filename(), leftover.place);
    case Leftover::Claim:
      // It is whole: its writer claimed the name only once it had written it.
      if (!IsRegularFile(path) || !IsUnlocked(path)) return false;
      if (IsEmptyFile(place)) {
        std::filesystem::rename(path, place, ignored);
      } else {
        std::filesystem::remove(path, ignored);
      }
      return !ignored;
  }
  return false;
}

}  // namespace

namespace drafts {

std::string NewName() { return fmt::format("{}{}", kDraftPrefix, RandomDigits()); }

std::string NameFor(Leftover kind, std::string_view place) {
  const std::string digits = kind == Leftover::Ready ? DigitsOf(place) : RandomDigits();
  for (const LeftoverPrefix& each : kPrefixes) {
    if (each.kind == kind) return fmt::format("{}{}-{}", each.prefix, digits, place);
  }
  return NewName();
}

std::optional<LeftoverName> ParseName(std::string_view name) {
  if (name.starts_with(kDraftPrefix) && IsHexadecimal(name.substr(kDraftPrefix.size()))) {
    return LeftoverName{Leftover::Draft, {}};
  }
  for (const auto& [kind, prefix] : kPrefixes) {
    const std::size_t start = prefix.size() + kDigits + 1;
    if (!name.starts_with(prefix) || name.size() <= start || name[start - 1] != '-' ||
        !IsHexadecimal(name.substr(prefix.size(), kDigits))) {
      continue;
    }
    const std::string_view place = name.substr(start);
    if (place == "." || place == "..") return std::nullopt;
    return LeftoverName{kind, std::string(place)};
  }
  return std::nullopt;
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

bool PutReady(const Path& folder, const std::string& ready, const std::string& place) {
  std::error_code error;
  std::filesystem::remove_all(folder / place, error);
  if (!error) std::filesystem::rename(folder / ready, folder / place, error);
  return !error;
}

bool Finish(const Path& folder, const std::string& name) {
  const std::optional<LeftoverName> leftover = ParseName(name);
  return leftover && FinishAbandoned(folder, folder / name, *leftover);
}

bool Rename(const Descriptor& folder, const std::string& from, const std::string& to,
            unsigned flags) {
  if (!SimulatedRename(folder, from, flags)) return false;
  return renameat2(folder.number(), from.c_str(), folder.number(), to.c_str(), flags) == 0;
}

bool Link(const Descriptor& from, const std::string& name, const Descriptor& to,
          const std::string& newName) {
  if (simulated == Simulated::Plain) {
    errno = EPERM;
    return false;
  }
  return linkat(from.number(), name.c_str(), to.number(), newName.c_str(), 0) == 0;
}

bool CannotRenameHere(int error) {
  // EINVAL: a flag that it does not know (network file systems, FUSE). EXDEV: a folder that it
  // cannot move (the lower layer of overlayfs without redirect_dir). ENOSYS: no such call at all.
  // EOPNOTSUPP (the same number as ENOTSUP here): a flag that the file system will not do.
  return error == EINVAL || error == EXDEV || error == ENOSYS || error == EOPNOTSUPP;
}

bool CannotLinkHere(int error) {
  // EPERM is what link(2) gives where the file system has no hard links (FUSE, FAT, SMB).
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV ||
         error == EMLINK;
}

}  // namespace drafts

PlainFileSystem::PlainFileSystem() { simulated = Simulated::Plain; }

PlainFileSystem::~PlainFileSystem() { simulated = Simulated::Nothing; }

LowerLayerFileSystem::LowerLayerFileSystem() { simulated = Simulated::LowerLayer; }

LowerLayerFileSystem::~LowerLayerFileSystem() { simulated = Simulated::Nothing; }

}  // namespace tessaly::platform
