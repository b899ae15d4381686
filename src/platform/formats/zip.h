#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/files/files.h"
#include "platform/formats/format_error.h"

namespace tessaly::platform {

inline constexpr std::size_t kMaxUnpackedBytes = std::size_t{256} << 20;

/// Unpacks an archive, encrypted the traditional way or with AES, into a folder that is made if
/// need be. Files of the same name are replaced and others stay. Each entry goes to the disk in
/// blocks, so that no archive costs much memory beyond its own bytes, and the whole is flushed to
/// the disk once. The names in `files` may only be files: an archive that would make a folder of
/// one is refused. Any thread.
///
/// Throws `FormatError` for a wrong password, a damaged or oversized archive, a method that cannot
/// be unpacked, a link, a name that would leave the folder or that is in the archive twice, or a
/// directory and local headers that disagree; the folder is then as it was. Throws `FileError` if
/// the disk refuses; the folder is then as it was too, unless undoing a failed move could not put
/// every file back (always so for a replaced file where the file system cannot exchange two files,
/// which then stays new): the error names those files, and the next `SweepDrafts` makes the folder
/// wholly new. A kill at any moment leaves the folder wholly old, or wholly new once `SweepDrafts`
/// has run.
void ExtractZip(ByteView archive, const Path& folder, const std::string& password,
                std::span<const Path> files = {}, std::size_t maxUnpackedBytes = kMaxUnpackedBytes);

}  // namespace tessaly::platform
