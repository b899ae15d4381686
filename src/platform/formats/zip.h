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
/// holds, and those of the `kept` names (single parts) that it held as plain files and that the
/// archive does not give. Each entry goes to the disk in blocks, so that no archive costs much
/// memory beyond its own bytes, and the new folder is flushed to the disk once before it takes the
/// old one's place (`FolderUpdate`). The names in `files` may only be files: an archive that would
/// make a folder of one is refused. Any thread.
///
/// Throws `FormatError` for a wrong password, a damaged or oversized archive, a method that cannot
/// be unpacked, a link, a name that would leave the folder or that is in the archive twice, a
/// directory and local headers that disagree, an archive that readers may read in two ways (see
/// `zip_directory.h`), or an entry that unpacks to more or fewer bytes than it claims. Throws
/// `FileError` if the disk refuses. In either case, and for any other exception, the folder is as
/// it was. A kill at any moment leaves the folder wholly old or wholly new, and at most a draft,
/// which the next `SweepDrafts` removes.
void ExtractZip(ByteView archive, const Path& folder, const std::string& password,
                std::span<const Path> files = {}, std::span<const Path> kept = {},
                std::size_t maxUnpackedBytes = kMaxUnpackedBytes);

}  // namespace tessaly::platform
