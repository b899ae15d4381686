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

/// A fresh name for a folder set aside from its place while another takes it (`FolderUpdate`),
/// which says whose place it was: `SweepDrafts` puts a folder that was left aside back there, if
/// the place is free, and otherwise removes it.
std::string AsideName(std::string_view folder);

}  // namespace tessaly::platform::drafts
