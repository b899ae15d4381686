#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <zip.h>

#include "engine/core/bitmap.h"

namespace tessaly::test {

inline constexpr char kZipPassword[] = "sesame";

struct ZipEntry {
  std::string name;
  std::string content;
  bool link = false;
};

/// An archive of the entries, however hostile their names. One whose name is taken is left out, and
/// with none left there are no bytes.
Bytes MakeZip(const std::vector<ZipEntry>& entries, zip_uint16_t encryption = ZIP_EM_TRAD_PKWARE);

/// The archive "p.zip" that a shell command writes in a folder that holds the files, such as one of
/// the common zip tools would. Throws if the command fails.
Bytes ZipMadeBy(const std::string& command, const std::vector<ZipEntry>& files);

/// What Info-ZIP writes to a pipe, storing "detail.json" with its sizes after its data, where its
/// data holds a descriptor that fits the bytes before it and then a local header of "image": a
/// reader that streams takes two files from it.
Bytes WithADescriptorInItsData();

/// The readers whose files an archive that the game opens must match.
enum class Reader { UnZip, SevenZip, Python };
inline constexpr Reader kReaders[] = {Reader::UnZip, Reader::SevenZip, Reader::Python};
const char* NameOf(Reader reader);

/// What the reader writes of the archive into an empty folder, as `Contents` gives it, or nothing
/// if it refuses the archive (as unzip and Python's zipfile do AES, for one). Names are read in
/// UTF-8.
std::optional<std::map<std::string, std::string>> UnpackedBy(Reader reader, const Bytes& zip,
                                                             const std::string& password);

/// The archive with one bit changed among the stored bytes of its first entry, at that offset from
/// their start, or from their end when it is negative.
Bytes WithBitFlipped(Bytes zip, std::ptrdiff_t offset);

/// The archive of one entry, without a comment, claiming to unpack to `size` bytes in its local
/// header, its directory entry and, where it has one, its descriptor.
Bytes WithClaimedSize(Bytes zip, std::uint32_t size);

enum class Copies {
  /// Each places its local header elsewhere, and the count of entries stays.
  Uncounted,
  /// They share the first entry's local header, and the count takes them in.
  Counted,
};

/// The archive with copies of its first directory entry behind the others, which the directory's
/// size takes in. The archive must have no comment.
Bytes WithCopiesOfItsFirstEntry(Bytes zip, int copies, Copies kind);

/// The archive with a 64-bit end record and its locator before its end record, as some writers give
/// them when nothing needs them, counting `moreEntries` beyond the end record's count. The locator
/// gives the record's place as the end record reckons, so behind a prefix that the end record
/// leaves out, it leaves that out too. The archive must have no comment.
Bytes WithEnd64Record(Bytes zip, int moreEntries = 0);

}  // namespace tessaly::test
