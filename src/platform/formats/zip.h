#pragma once

#include <cstddef>
#include <string>

#include "platform/files/files.h"
#include "platform/formats/format_error.h"

namespace tessaly::platform {

inline constexpr std::size_t kMaxUnpackedBytes = std::size_t{256} << 20;

/// Unpacks an archive, encrypted the traditional way or with AES, into a folder that is made if
/// need be. Files of the same name are replaced and others stay. Each entry goes to the disk in
/// blocks, so that no archive costs much memory beyond its own bytes, and the whole is flushed to
/// the disk once. Any thread.
///
/// Throws `FormatError` for a wrong password, a damaged or oversized archive, a method that cannot
/// be unpacked, a link, or a name that would leave the folder; `FileError` if the disk refuses. In
/// either case the folder is as it was.
void ExtractZip(ByteView archive, const Path& folder, const std::string& password,
                std::size_t maxUnpackedBytes = kMaxUnpackedBytes);

}  // namespace tessaly::platform
