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
//   1. a stub, perhaps empty, that holds no zip signature and that no reader takes for an archive
//      of another kind or for compressed bytes (a self-extracting archive's program or script);
//   2. the entries, back to back, each its local header, its stored bytes and, where its sizes
//      follow the data, a descriptor (with or without its signature, of 64-bit sizes exactly where
//      the local header has a 64-bit field, as a reader that streams reads it);
//   3. the directory, which holds exactly the entries that it counts;
//   4. the 64-bit end record and its locator, if the archive has them;
//   5. the end record, of one disk;
//   6. the archive's comment, which holds no zip signature, nor with the end record's last numbers
//      makes one;
//   7. bytes that are not the archive's, such as a writer's padding to its block or a newline
//      picked up on the way, which hold no zip signature either.
//
// The directory's offsets count from the first byte or from the first local header (behind a
// stub, as the writer adjusted them or not), and so may the locator's. A gap, an overlap, or a byte
// outside these pieces is a refusal, and with the stub, the comment and what follows so is every
// other end record that a reader could find. One in an entry's stored bytes is data like any other:
// a stored zip as an entry is sound. But a reader that streams an entry stored with its sizes after
// the data ends it at a descriptor in the data whose checksum and sizes fit what came before, so
// such data is refused.
//
// An entry's two headers agree on what a reader takes from them: the name and the UTF-8 flag, the
// method, the encryption flags and the AES field whole (vendor version, strength and method), and
// the checksum and sizes. Where either header leaves these to a descriptor, it is there, and the
// local header gives them as zeros or as the descriptor does (or, under the traditional encryption,
// the time in the checksum's place, as writers that stream put it). The version needed, the time
// and the flags of packing are not compared, since no reader unpacks otherwise for them. Zeros
// after an extra field are padding, and no extra field appears twice in one header. A Unicode Path
// field that readers take (of the first version, with the checksum of the header's name) and that
// names an entry otherwise is refused; a stale one is ignored, as by every reader. A folder holds
// no data, and an entry that patches other data is refused.
//
// The general reader is then shown an archive made afresh from that layout (`View`).

namespace tessaly::platform::zip {

/// Throws `FormatError`, as "Cannot unpack the archive: REASON".
[[noreturn]] void Fail(std::string_view reason);

/// What an entry's attributes make it for some reader: a Unix mode, from whichever system made it
/// or from the ASi field, the folder bit of DOS or of Amiga, or the label of a DOS volume, which
/// some readers skip. A pipe is a file, as writers mark what they read from one.
enum class Kind { File, Folder, Link, Device, Label };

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
  /// The local header's, as a reader that streams takes them, except that the sizes follow the
  /// data (bit 3 of the flags) where either header says so. The traditional encryption checks its
  /// password against the time's high byte when they do, else against the checksum's. The flags
  /// that readers read for the content are alike in both headers.
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  /// The content of the AES field, alike in both headers, for an entry under AES.
  std::optional<std::array<std::uint8_t, 7>> aes;
  /// The local header has a 64-bit field, so that the descriptor, if any, has 64-bit sizes.
  bool wideDescriptor = false;
  /// The mode of the ASi Unix field, in either header, or 0.
  std::uint16_t unixMode = 0;

  /// The local header leaves its checksum and sizes to a descriptor after the data.
  bool sizesAfterData() const { return flags & 1 << 3; }
  /// The name is UTF-8 by the flags (bit 11); without it, readers differ in how they take it.
  bool utf8() const { return flags & 1 << 11; }
  /// By the attributes alone; a name that ends in "/" is a folder whatever they say.
  Kind kind() const;
  /// The name has bytes beyond ASCII without the UTF-8 flag, from a system whose readers take
  /// them in its OEM code page (FAT, HPFS, NTFS, VFAT).
  bool namedByCodePage() const;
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
/// unpacked. Names and kinds are the caller's to judge. Any thread.
Layout ReadLayout(ByteView archive, std::size_t maxEntries, std::size_t maxBytes);

}  // namespace tessaly::platform::zip
