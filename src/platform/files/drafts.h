#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/descriptor.h"
#include "platform/files/files.h"

// What the writers of this folder share. Everything they write goes first into a draft, a file or
// a folder whose name `SweepDrafts` knows, and every write is shown to `InterceptWrite`.

namespace tessaly::platform::drafts {

/// A fresh name for a draft beside the files it will become.
std::string NewName();

/// A writer holds this lock on its draft while it works; the lock goes with the writer's process.
void Lock(const Descriptor& draft);

/// Throws `FileError` for the last system call's `errno`, as "Cannot ACTION FILE: reason".
[[noreturn]] void Fail(std::string_view action, const Path& file);

/// False on an error, with `errno` set.
bool WriteAll(const Descriptor& out, ByteView content);

/// What a writer's leftover beside a file or folder is to its place, when its writer has gone.
enum class Leftover {
  /// A draft: removed, without being read.
  Draft,
  /// A folder set aside from its place while another takes it (`FolderUpdate`): it goes back if
  /// the place is free, and is removed otherwise.
  Aside,
  /// A whole new folder that has taken over its place, where the old folder there cannot be moved
  /// (`FolderUpdate`): whatever stands at the place is removed, and it is renamed there.
  Ready,
  /// A whole new file that waits to take an empty file of its name made to claim the place, where
  /// the file system can neither rename without replacing nor link (`WriteNewFile`): it takes the
  /// place if that empty file stands there, and is removed otherwise.
  Claim,
};

/// A name for a leftover other than a draft, which says whose place it is: a fresh one, but a
/// ready folder's is the same for its place every time, so that an update finds one that an
/// earlier update could not finish.
std::string NameFor(Leftover kind, std::string_view place);

/// What a name that a writer gave is, and the place for all but a draft. Empty for other names.
struct LeftoverName {
  Leftover kind;
  std::string place;
};
std::optional<LeftoverName> ParseName(std::string_view name);

/// Does with a leftover in the folder whose writer has gone what its kind asks (see `Leftover`).
/// True if it is gone; false if its writer is at work, it is no leftover, or the step failed. A
/// link of such a name is no writer's, and is removed as a link without being followed.
bool Finish(const Path& folder, const std::string& name);

/// Puts a ready folder in its place: whatever stands there is removed (a link as a link), and the
/// ready folder renamed there. False if a step failed; then the next call can go on.
bool PutReady(const Path& folder, const std::string& ready, const std::string& place);

/// Within one folder, so that no link on the way can lead elsewhere. As `renameat2`, false with
/// `errno` set, and as the simulated file system answers while a test has one (`PlainFileSystem`,
/// `LowerLayerFileSystem`).
bool Rename(const Descriptor& folder, const std::string& from, const std::string& to,
            unsigned flags = 0);
/// A hard link within or between two folders, the same way.
bool Link(const Descriptor& from, const std::string& name, const Descriptor& to,
          const std::string& newName);

/// Whether a rename's `errno` says that this file system cannot make that rename here (an unknown
/// flag, a folder that it cannot move, a call that it lacks), rather than that it failed.
bool CannotRenameHere(int error);
/// The same for a hard link.
bool CannotLinkHere(int error);

}  // namespace tessaly::platform::drafts
