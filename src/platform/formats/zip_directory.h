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
// The two could understand one archive differently, so the layout is decided here alone: where the
// archive begins, where its directory is, which entries it has, where each one's stored bytes lie,
// and that each local header agrees with its directory entry. An archive that readers may read in
// two ways (two end records, a 64-bit end record that counts otherwise, entries that overlap, a
// name field that renames an entry) is refused. The general reader is then shown an archive made
// afresh from that layout (`View`), which holds nothing of the original but each entry's stored
// bytes: no comment, no extra field but the one that AES needs, no other end record.

namespace tessaly::platform::zip {

/// Throws `FormatError`, as "Cannot unpack the archive: REASON".
[[noreturn]] void Fail(std::string_view reason);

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
  /// The local header's. The traditional encryption checks its password against the time's high
  /// byte when the sizes follow the data (bit 3 of the flags), else against the checksum's.
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  /// The content of the local header's AES field, for an entry under AES.
  std::optional<std::array<std::uint8_t, 7>> aes;

  /// The local header leaves its checksum and sizes to a descriptor after the data.
  bool sizesAfterData() const { return flags & 1 << 3; }
};

struct Layout {
  /// Where the archive begins in its bytes: past whatever a writer put before it.
  std::size_t start = 0;
  /// Where the directory begins in the bytes, and how long it is.
  std::size_t directory = 0;
  std::size_t directorySize = 0;
  /// In the order of the directory, which is also the order of their local headers.
  std::vector<Entry> entries;
};

/// Throws `FormatError` for an archive without a central directory that can be read, whose
/// directory holds other than the entries that it counts, with more entries than `maxEntries` or
/// claiming to unpack to more than `maxBytes`, with an entry that is compressed or encrypted in a
/// way that cannot be unpacked, with a local header that disagrees with its directory entry, or
/// that readers may read in two ways. Any thread.
Layout ReadLayout(ByteView archive, std::size_t maxEntries, std::size_t maxBytes);

/// The archive that the layout describes, made afresh for the general reader. For each entry in
/// the layout's order: a local header of the fields of `Entry` (zeros for the checksum and sizes
/// where they follow the data) with the AES field alone, the entry's stored bytes, and where the
/// sizes follow the data, a descriptor of the directory's checksum and sizes. Then a directory of
/// the same entries, with their attributes and the AES field alone, and an end record without a
/// comment. Only the stored bytes are the archive's, which must outlive the view; the rest is held
/// in the view, so a copy is whole.
class View {
 public:
  /// Throws `FormatError` when there are more entries than an end record can count.
  View(ByteView archive, const Layout& layout);

  std::size_t size() const { return _size; }
  /// The bytes from `position` to the end of the piece that holds it; empty at the end.
  ByteView At(std::size_t position) const;

 private:
  struct Piece {
    /// Where it begins in the view.
    std::size_t at;
    /// Where its bytes begin in the archive, or in `_made`.
    std::size_t from;
    bool made;
  };

  void Show(std::size_t from, std::size_t size, bool made);

  ByteView _archive;
  std::vector<Piece> _pieces;
  std::vector<std::uint8_t> _made;
  std::size_t _size = 0;
};

}  // namespace tessaly::platform::zip
