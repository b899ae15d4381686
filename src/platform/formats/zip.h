#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/files/files.h"
#include "platform/formats/format_error.h"

namespace tessaly::platform {

inline constexpr std::size_t kMaxUnpackedBytes = std::size_t{256} << 20;

/// Unpacks an archive, encrypted the traditional way or with AES, into a folder that is made if
/// need be, in the place of what the folder held: afterwards it holds exactly what the archive
/// holds, and those of the `kept` names (single parts) that it held as plain files. Each entry goes
/// to the disk in blocks, so that no archive costs much memory beyond its own bytes, and the new
/// folder is flushed to the disk once before it takes the old one's place (`FolderUpdate`). Each
/// entry is written under its name as the archive's layout holds it, byte for byte, split at its
/// slashes, without its empty and "." parts. The names in `files` may only be files: an archive
/// that would make a folder of one is refused. Any thread.
///
/// Throws `FormatError`, in the game's own words (the general reader's, if any, follow them in
/// parentheses), for a wrong password, a damaged or oversized archive, one without entries, a
/// method that cannot be unpacked, an archive that is not of the one shape that `zip_layout.h`
/// describes, or an entry that unpacks to more or fewer bytes than it claims. So also for an entry
/// that is a link, and for a name that would leave the folder, that is in the archive twice, that
/// lies at or under one of `kept`, that is named as one of the game's drafts, or that readers may
/// take in more than one way: with a NUL, a backslash, a control character, a drive letter or a
/// character that Windows keeps from names, in bytes that are not UTF-8 or that a reader converts
/// from a code page, or a folder by its attributes alone (without a "/" at its end). Such names
/// are refused, never kept as one name. So is an entry that a reader makes a device or a socket,
/// or skips as a disk's label. Throws `FileError` if the disk refuses. In either case, and for any
/// other exception, the folder is as it was. A kill at any moment leaves the folder wholly old or
/// wholly new once the next `SweepDrafts` has removed the draft, or finished what `FolderUpdate`
/// left (see there).
void ExtractZip(ByteView archive, const Path& folder, const std::string& password,
                std::span<const Path> files = {}, std::span<const Path> kept = {},
                std::size_t maxUnpackedBytes = kMaxUnpackedBytes);

}  // namespace tessaly::platform
