/*
 * Lays out a new archive as a list of pieces, each a range of the given archive's bytes or of a
 * buffer of freshly written records, so that no stored byte is copied. The constructor does all
 * the writing, front to back, and takes the directory's offsets from the running `_size`. After
 * that, `At` only looks up the piece that covers a position.
 */
#include "platform/formats/zip_view.h"

#include <algorithm>
#include <string>

#include "platform/formats/zip_records.h"

namespace tessaly::platform::zip {

View::View(ByteView archive, const Layout& layout) : _archive(archive) {
  if (layout.entries.size() > kFull16) Fail("it has too many entries");
  // The lowest byte goes first: 0x04034b50 in 4 bytes becomes 50 4b 03 04. Higher bytes that do
  // not fit are dropped silently, hence the checks on the count and the total size.
  const auto put = [this](std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) _made.push_back(static_cast<std::uint8_t>(value >> 8 * i));
  };
  const auto putAes = [&](const Entry& entry) {
    if (!entry.aes) return;
    put(kAesExtra, 2);
    put(kAesBytes, 2);
    _made.insert(_made.end(), entry.aes->begin(), entry.aes->end());
  };
  const auto extraBytes = [](const Entry& entry) { return entry.aes ? 4 + kAesBytes : 0; };
  std::vector<std::string> names;
  names.reserve(layout.entries.size());
  for (std::size_t i = 0; i < layout.entries.size(); ++i) {
    names.push_back(std::to_string(i) + (layout.entries[i].name.ends_with('/') ? "/" : ""));
  }
  const auto putMade = [&](const auto& write) {
    const std::size_t from = _made.size();
    write();
    Show(from, _made.size() - from, true);
  };

  std::size_t madeBytes = kEndBytes;
  for (std::size_t i = 0; i < layout.entries.size(); ++i) {
    const Entry& entry = layout.entries[i];
    madeBytes += kLocalBytes + kCentralBytes + 2 * (names[i].size() + extraBytes(entry)) +
                 (entry.sizesAfterData() ? kDescriptorBytes : 0);
  }
  _made.reserve(madeBytes);
  // Only stored bytes part the records. A descriptor joins the next header or the directory, so
  // two pieces an entry and a last one suffice.
  _pieces.reserve(2 * layout.entries.size() + 1);

  std::vector<std::size_t> localHeaders;
  for (std::size_t i = 0; i < layout.entries.size(); ++i) {
    const Entry& entry = layout.entries[i];
    const std::string& name = names[i];
    localHeaders.push_back(_size);
    const bool after = entry.sizesAfterData();
    putMade([&] {
      put(kLocalSignature, 4);
      put(entry.versionNeeded, 2);
      put(entry.flags & ~kUtf8Name, 2);
      put(entry.method, 2);
      put(entry.time, 2);
      put(entry.date, 2);
      put(after ? 0 : entry.checksum, 4);
      put(after ? 0 : entry.packedSize, 4);
      put(after ? 0 : entry.size, 4);
      put(name.size(), 2);
      put(extraBytes(entry), 2);
      _made.insert(_made.end(), name.begin(), name.end());
      putAes(entry);
    });
    Show(entry.data, entry.packedSize, false);
    if (!after) continue;
    putMade([&] {
      // The sizes are 32-bit even if `wideDescriptor` is set, since the local header made above
      // has no 64-bit field.
      put(kDescriptorSignature, 4);
      put(entry.checksum, 4);
      put(entry.packedSize, 4);
      put(entry.size, 4);
    });
  }

  const std::size_t directory = _size;
  putMade([&] {
    for (std::size_t i = 0; i < layout.entries.size(); ++i) {
      const Entry& entry = layout.entries[i];
      const std::string& name = names[i];
      put(kCentralSignature, 4);
      put(entry.versionMadeBy, 2);
      put(entry.versionNeeded, 2);
      put(entry.flags & ~kUtf8Name, 2);
      put(entry.method, 2);
      put(entry.time, 2);
      put(entry.date, 2);
      put(entry.checksum, 4);
      put(entry.packedSize, 4);
      put(entry.size, 4);
      put(name.size(), 2);
      put(extraBytes(entry), 2);
      put(0, 2);  // No comment,
      put(0, 2);  // and on the first disk.
      put(entry.internalAttributes, 2);
      put(entry.externalAttributes, 4);
      // Local headers lie before the directory, so the final check on the directory's end covers
      // these offsets too.
      put(localHeaders[i], 4);
      _made.insert(_made.end(), name.begin(), name.end());
      putAes(entry);
    }
  });
  const std::size_t directorySize = _size - directory;
  putMade([&] {
    put(kEndSignature, 4);
    put(0, 4);  // The first disk, which holds the directory.
    put(layout.entries.size(), 2);
    put(layout.entries.size(), 2);
    put(directorySize, 4);
    put(directory, 4);
    put(0, 2);
  });
  // Its offsets were written in 32 bits.
  if (directory + directorySize >= kIn64) Fail("it is too large");
}

void View::Show(std::size_t from, std::size_t size, bool made) {
  // An empty piece would share its `at` with the next one and confuse the search in `At`.
  if (size == 0) return;
  // A made piece at 100 from 40, with `_size` at 116, ends at 56 in `_made`, so made bytes from 56
  // extend it.
  if (!_pieces.empty() && made && _pieces.back().made &&
      _pieces.back().from + (_size - _pieces.back().at) == from) {
    _size += size;
    return;
  }
  _pieces.push_back({_size, from, made});
  _size += size;
}

ByteView View::At(std::size_t position) const {
  if (position >= _size) return {};
  // The first piece begins at 0, so there is always one to step back to. With pieces at 0, 31 and
  // 131, position 40 finds 131, steps back to 31 and yields 91 bytes.
  const auto piece =
      std::ranges::upper_bound(_pieces, position, {}, [](const Piece& piece) { return piece.at; }) -
      1;
  const std::size_t end = piece + 1 == _pieces.end() ? _size : piece[1].at;
  // Pieces hold offsets, not pointers, so they stay right when `_made` grows or the view is
  // copied.
  const std::uint8_t* bytes = piece->made ? _made.data() : _archive.data();
  return {bytes + piece->from + (position - piece->at), end - position};
}

}  // namespace tessaly::platform::zip
