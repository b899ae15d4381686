#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

// A zip archive is read twice: here, for its layout, and by the general reader, for its content.
// The two could understand one archive differently, so the layout is decided here alone: where the
// archive begins, where its directory is, which entries it has, and that each local header agrees
// with its directory entry. The general reader is then shown only that layout (`View`), and so can
// neither find more entries nor read other names or methods than those checked here.

namespace tessaly::platform::zip {

/// Throws `FormatError`, as "Cannot unpack the archive: REASON".
[[noreturn]] void Fail(std::string_view reason);

struct Entry {
  /// As stored, in the directory and the local header alike.
  std::string name;
  /// Where its local header begins, in the archive's own bytes.
  std::size_t localHeader = 0;
  /// The size that it claims to unpack to.
  std::uint64_t size = 0;
  /// Its checksum and sizes follow its data, and its local header may hold anything in their place.
  bool sizesAfterData = false;
};

struct Layout {
  /// Where the archive begins in its bytes: past whatever a writer put before it.
  std::size_t start = 0;
  /// Where the directory begins in the bytes, and how long it is.
  std::size_t directory = 0;
  std::size_t directorySize = 0;
  /// In the order of the directory.
  std::vector<Entry> entries;
};

/// Throws `FormatError` for an archive without a central directory that can be read, whose
/// directory holds other than the entries that it counts, with more entries than `maxEntries` or
/// claiming to unpack to more than `maxBytes`, with an entry that is compressed or encrypted in a
/// way that cannot be unpacked, or with a local header that disagrees with its directory entry. Any
/// thread.
Layout ReadLayout(ByteView archive, std::size_t maxEntries, std::size_t maxBytes);

/// The archive as its layout has it, for the general reader: the entries and the directory, and in
/// place of whatever followed them a plain end record without a comment. In the local headers of
/// entries whose sizes follow their data, those places read as zeros, as the format asks writers to
/// leave them; some write other values there, which the general reader would hold against the
/// directory's. Nothing is copied. It refers to the archive's bytes, which must outlive it.
class View {
 public:
  View(ByteView archive, const Layout& layout);

  std::size_t size() const { return _size; }
  /// The bytes from `position` to the end of the piece that holds it; empty at the end.
  ByteView At(std::size_t position) const;

 private:
  struct Piece {
    /// Where it begins in the view.
    std::size_t at;
    const std::uint8_t* bytes;
  };
  static constexpr std::size_t kEndBytes = 22;

  std::vector<Piece> _pieces;
  std::array<std::uint8_t, kEndBytes> _end{};
  std::size_t _size = 0;
};

}  // namespace tessaly::platform::zip
