#pragma once

#include <cstddef>
#include <string>

#include "platform/files/files.h"
#include "platform/formats/format_error.h"

namespace tessaly::platform {

inline constexpr std::size_t kMaxUnpackedBytes = std::size_t{256} << 20;

/// Unpacks an archive, encrypted the traditional way or with AES, into a folder that is made if
/// need be. Files of the same name are replaced and others stay. Any thread.
///
/// Throws `FormatError`, before anything is written, for a wrong password, a damaged or oversized
/// archive, a link, or a name that would leave the folder. Throws `FileError` if a write fails.
void ExtractZip(ByteView archive, const Path& folder, const std::string& password,
                std::size_t maxUnpackedBytes = kMaxUnpackedBytes);

}  // namespace tessaly::platform
