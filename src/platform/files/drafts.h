#pragma once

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

/// Completes the change that the draft folder of a writer that has gone had planned to move in
/// (`FolderUpdate`), if it holds a whole plan; a torn plan, or none, is ignored. False if the
/// change could not be completed, and then the draft should stay for another try. Never throws.
bool CompletePlannedChange(const Path& draft);

}  // namespace tessaly::platform::drafts
