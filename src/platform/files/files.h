#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/bitmap.h"

namespace tessaly::platform {

using Path = std::filesystem::path;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The message names the file and says why, in one line. Where the system gave the reason, it
/// comes with it as a code, and the line ends with the system's words for it.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& message, std::error_code reason = {})
      : runtime_error(message), _reason(reason) {}

  /// Empty where the refusal is the game's own.
  std::error_code reason() const { return _reason; }
  /// Whether the disk, or the user's share of it, has no room left.
  bool diskFull() const {
    return _reason == std::errc::no_space_on_device ||
           _reason == std::error_code(EDQUOT, std::generic_category());
  }

 private:
  std::error_code _reason;
};

/// The whole file, or nothing if there is none. Throws `FileError` if there is one that cannot be
/// read. Any thread.
std::optional<Bytes> ReadFile(const Path& file);
std::optional<std::string> ReadTextFile(const Path& file);
/// For when a missing file is a `FileError` too.
Bytes ReadExistingFile(const Path& file);

/// Creates or replaces a file in a folder that exists. Whenever the program is killed, the file is
/// whole, either old or new. Throws `FileError`, and then the old one stands. Any thread.
void WriteFileAtomically(const Path& file, ByteView content);
void WriteFileAtomically(const Path& file, std::string_view content);

/// The same, where only `top` may be reached through links: the folders between it and the file
/// are made if need be, and one that is a link (or no folder) is refused with `FileError` rather
/// than written through. `file` lies below `top`.
void WriteFileBelow(const Path& top, const Path& file, ByteView content);

/// The same as `WriteFileAtomically`, but returns false instead of replacing anything: the draft
/// takes the name by a rename that replaces nothing, or else by a hard link. Where the file system
/// has neither (FUSE mounts, some network shares), the draft is renamed to a name that says whose
/// place it claims, an empty file is made at the name, which only succeeds if there is none, and
/// the draft is renamed over that empty file. A kill in between leaves the claim, and perhaps the
/// empty file, and the next `SweepDrafts` of the folder puts the claim in place if the empty file
/// stands there, or else removes it: so the name is never a part of the file. Only if another
/// program replaces the empty file within that moment does its file give way.
[[nodiscard]] bool WriteNewFile(const Path& file, ByteView content);

/// Removes the drafts, files and folders, that killed writers have left in a folder, and `depth`
/// levels below it, without reading what they hold. A folder that `FolderUpdate` had set aside goes
/// back to its own name if that is free, and else goes too; one that it had made ready to replace
/// an old folder that cannot move takes that folder's place; and a file that `WriteNewFile` had
/// written to claim an empty file of its name takes its place. It spares those that are being
/// written, follows no link below the folder and never fails. A link that bears a writer's name is
/// removed as a link. Any thread.
void SweepDrafts(const Path& folder, int depth = 0);

/// With its parents, unless it exists. Throws `FileError`.
void CreateFolder(const Path& folder);

/// Shows the interceptor, if there is one, a write that does not go through the functions above,
/// so that it can refuse it: throws `FileError` then. Any thread.
void InterceptWrite(const Path& file);

/// Sees every write of the process before it happens, and every move of a file into its place, for
/// as long as it lives, and makes one fail by throwing. This is how tests fill the disk. One at a
/// time; called on the writing thread.
class [[nodiscard]] WriteInterceptor {
 public:
  explicit WriteInterceptor(std::function<void(const Path&)> beforeWrite);
  WriteInterceptor(const WriteInterceptor&) = delete;
  WriteInterceptor& operator=(const WriteInterceptor&) = delete;
  ~WriteInterceptor();
};

/// While it lives, the writers of the process (these functions and `FolderUpdate`) act as on a
/// file system that knows no flag of a rename (it can neither exchange two folders nor rename
/// without replacing) and no hard link, as FUSE mounts and some network shares are. For tests;
/// one file system at a time.
class [[nodiscard]] PlainFileSystem {
 public:
  PlainFileSystem();
  PlainFileSystem(const PlainFileSystem&) = delete;
  PlainFileSystem& operator=(const PlainFileSystem&) = delete;
  ~PlainFileSystem();
};

/// The same, for a folder in the lower layer of overlayfs without `redirect_dir`: a folder that no
/// writer has made cannot be moved at all, and no folder can be exchanged, with `EXDEV`.
class [[nodiscard]] LowerLayerFileSystem {
 public:
  LowerLayerFileSystem();
  LowerLayerFileSystem(const LowerLayerFileSystem&) = delete;
  LowerLayerFileSystem& operator=(const LowerLayerFileSystem&) = delete;
  ~LowerLayerFileSystem();
};

}  // namespace tessaly::platform
