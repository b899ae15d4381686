#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

// The little of a zip archive that is read here rather than by the general reader: what it gets
// wrong, and what it tells only after it has begun to unpack.

namespace tessaly::platform::zip {

/// The bytes of a local header that hold its entry's checksum and two sizes, and where they begin.
inline constexpr std::size_t kLocalSizesBytes = 12;
inline constexpr std::size_t kLocalSizesAt = 14;

/// Throws `FormatError`, as "Cannot unpack the archive: REASON".
[[noreturn]] void Fail(std::string_view reason);

struct Directory {
  /// Where the local headers of entries whose sizes follow their data hold those sizes, in order.
  std::vector<std::size_t> sizesAfterData;
};

/// Throws `FormatError` for an archive without a central directory that can be read, with more
/// entries than `maxEntries` or claiming to unpack to more than `maxBytes`, or with an entry that
/// is compressed or encrypted in a way that cannot be unpacked. Any thread.
Directory ReadDirectory(ByteView archive, std::size_t maxEntries, std::size_t maxBytes);

}  // namespace tessaly::platform::zip
