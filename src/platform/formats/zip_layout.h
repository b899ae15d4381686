#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

// A zip archive is read twice: here, for its layout, and by the general reader, for its content.
// The two could understand one archive differently, and so could the other readers that a player
// or a server may use, so the layout is decided here alone, and only an archive of one shape is
// taken. Its bytes tile exactly, each byte belonging to one piece, in this order:
//
//   1. a stub, perhaps empty, that holds no zip signature (a self-extracting archive's program);
//   2. the entries, back to back, each its local header, its stored bytes and, where its sizes
//      follow the data, a descriptor (12 to 24 bytes, with or without its signature);
//   3. the directory, which holds exactly the entries that it counts;
//   4. the 64-bit end record and its locator, if the archive has them;
//   5. the end record, of one disk;
//   6. the archive's comment, which ends at the end of the bytes and holds no zip signature, nor
//      with the end record's last numbers makes one.
//
// The directory's offsets count from the first byte or from the first local header (behind a
// stub, as the writer adjusted them or not), and so may the locator's. A gap, an overlap, or a byte
// outside these pieces is a refusal, and with the stub and the comment so is every other end record
// that a reader could find. One in an entry's stored bytes is data like any other: a stored zip as
// an entry is sound. Every field that an entry's two headers share agrees (version needed, flags,
// the UTF-8 one included, method, time, date, name, the AES field whole: vendor version, strength
// and method, and the checksum and sizes, which the descriptor gives instead where the local header
// leaves them to it), and no extra field appears twice in one header. A Unicode Path field that
// names an entry otherwise is refused.
//
// The general reader is then shown an archive made afresh from that layout (`View`).

namespace tessaly::platform::zip {

/// Throws `FormatError`, as "Cannot unpack the archive: REASON".
[[noreturn]] void Fail(std::string_view reason);

/// What an entry's attributes make it for some reader: a Unix mode, where the system that wrote it
/// gives one, or the folder bit of DOS. Entries of other Unix kinds are files.
enum class Kind { File, Folder, Link };

/// One entry, as its directory entry and its local header together give it. Where the two may
/// differ, the field says whose it is.
struct Entry {
  /// As stored, byte for byte, in the directory and the local header alike.
  std::string name;
  /// Where its local header begins, and its stored bytes, in the archive's own bytes.
  std::size_t localHeader = 0;
  std::size_t data = 0;
  /// How many stored bytes it has, and the size that it claims to unpack to: the directory's.
  std::uint32_t packedSize = 0;
  std::uint32_t size = 0;
  /// The directory's.
  std::uint32_t checksum = 0;
  std::uint16_t versionMadeBy = 0;
  std::uint16_t internalAttributes = 0;
  std::uint32_t externalAttributes = 0;
  /// Alike in both headers. The traditional encryption checks its password against the time's
  /// high byte when the sizes follow the data (bit 3 of the flags), else against the checksum's.
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  /// The content of the AES field, alike in both headers, for an entry under AES.
  std::optional<std::array<std::uint8_t, 7>> aes;

  /// The local header leaves its checksum and sizes to a descriptor after the data.
  bool sizesAfterData() const { return flags & 1 << 3; }
  /// The name is UTF-8 by the flags (bit 11); without it, readers differ in how they take it.
  bool utf8() const { return flags & 1 << 11; }
  /// By the attributes alone; a name that ends in "/" is a folder whatever they say.
  Kind kind() const;
};

struct Layout {
  /// Where the directory's offsets count from in the bytes: the first byte or the first entry's.
  std::size_t start = 0;
  /// Where the directory begins in the bytes, and how long it is.
  std::size_t directory = 0;
  std::size_t directorySize = 0;
  /// In the order of the directory.
  std::vector<Entry> entries;
};

/// Throws `FormatError` for an archive that is not of the shape above, whose directory holds other
/// than the entries that it counts, with more entries than `maxEntries` or claiming to unpack to
/// more than `maxBytes`, or with an entry that is compressed or encrypted in a way that cannot be
/// unpacked. Any thread.
Layout ReadLayout(ByteView archive, std::size_t maxEntries, std::size_t maxBytes);

}  // namespace tessaly::platform::zip
