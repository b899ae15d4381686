#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/files/files.h"
#include "platform/formats/zip_layout.h"

namespace tessaly::platform::zip {

/// The archive that the layout describes, made afresh for the general reader. For each entry in
/// the layout's order: a local header of the fields of `Entry` (zeros for the checksum and sizes
/// where they follow the data) with the AES field alone, the entry's stored bytes, and where the
/// sizes follow the data, a descriptor of the directory's checksum and sizes. Then a directory of
/// the same entries, with their attributes and the AES field alone, and an end record without a
/// comment. Each entry is named by its place in the layout, in decimal, with a "/" after it where
/// its own name ends in one, and without the UTF-8 flag: the general reader has no name to change,
/// and what it names is not written. Only the stored bytes are the archive's, which must outlive
/// the view; the rest is held in the view, so a copy is whole.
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
