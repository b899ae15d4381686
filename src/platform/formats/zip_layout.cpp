#include "platform/formats/zip_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/formats/format_error.h"
#include "platform/formats/zip_records.h"

namespace tessaly::platform::zip {
namespace {

/// The bytes of the 64-bit end record that its own size leaves out: the signature and the size.
constexpr std::size_t kEnd64SizeAfter = 12;
constexpr std::size_t kMaxCommentBytes = 0xffff;

constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint16_t kUnicodePathExtra = 0x7075;
/// A version and the checksum of the name that it stands for come before the name.
constexpr std::size_t kUnicodePathBefore = 5;
/// The version of the Unicode Path field that readers take.
constexpr std::uint8_t kUnicodePathVersion = 1;
/// The Unix field of ASi, which gives a mode after a checksum of its own.
constexpr std::uint16_t kAsiUnixExtra = 0x756e;
constexpr std::size_t kAsiModeAt = 4;

constexpr std::uint16_t kEncrypted = 1 << 0;
constexpr std::uint16_t kSizesAfterData = 1 << 3;
constexpr std::uint16_t kPatchedData = 1 << 5;
constexpr std::uint16_t kStrongEncryption = 1 << 6;
constexpr std::uint16_t kMaskedDirectory = 1 << 13;
/// The flags that decide what a reader takes from an entry, which both headers must give alike.
/// The others tell how the data was packed, and no reader unpacks otherwise for them.
constexpr std::uint16_t kReadFlags = kEncrypted | kStrongEncryption | kUtf8Name | kMaskedDirectory;

constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kAes = 99;
/// What the traditional encryption puts before an entry's data.
constexpr std::uint64_t kTraditionalHeaderBytes = 12;

/// Those beyond storing and deflating come out only without a password.
constexpr std::uint16_t kWithoutPasswordOnly[] = {12, 14, 95, 98};

constexpr std::pair<std::uint16_t, std::string_view> kMethodNames[] = {
    {1, "Shrink"},     {2, "Reduce"}, {3, "Reduce"}, {4, "Reduce"}, {5, "Reduce"},   {6, "Implode"},
    {9, "Deflate64"},  {10, "TERSE"}, {12, "BZip2"}, {14, "LZMA"},  {18, "TERSE"},   {19, "LZ77"},
    {93, "Zstandard"}, {94, "MP3"},   {95, "XZ"},    {96, "JPEG"},  {97, "WavPack"}, {98, "PPMd"},
};

/// The systems, in the high byte of the version that made an entry, whose readers read more than
/// a Unix mode from its attributes: the folder bit of Amiga, and the OEM code page of names that
/// are not flagged as UTF-8.
constexpr int kAmiga = 1;
constexpr std::uint32_t kAmigaKind = 06000;
constexpr std::uint32_t kAmigaFolder = 04000;
constexpr int kCodePageSystems[] = {0, 6, 10, 14};  // FAT, HPFS, NTFS, VFAT.
/// In the low byte of every system's attributes: those of DOS.
constexpr std::uint32_t kDosLabel = 0x08;
constexpr std::uint32_t kDosFolder = 0x10;

/// The checksum of zip archives, for the few places where a reader would compare one: of the bytes
/// after those of which `Crc32` gave `before`.
std::uint32_t Crc32(ByteView bytes, std::uint32_t before = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
      std::uint32_t value = i;
      for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xedb88320 ^ value >> 1 : value >> 1;
      table[i] = value;
    }
    return table;
  }();
  std::uint32_t crc = ~before;
  for (const std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xff] ^ crc >> 8;
  return ~crc;
}

/// Little-endian numbers at offsets that are checked against the archive's end.
class LittleEndian {
 public:
  explicit LittleEndian(ByteView bytes) : _bytes(bytes) {}

  bool Has(std::uint64_t at, std::uint64_t size) const {
    return at <= _bytes.size() && size <= _bytes.size() - at;
  }
  std::uint64_t Read(std::uint64_t at, int size) const {
    if (!Has(at, size)) Fail("it is damaged");
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | _bytes[at + i];
    return value;
  }
  std::uint16_t Read16(std::uint64_t at) const { return static_cast<std::uint16_t>(Read(at, 2)); }
  std::uint32_t Read32(std::uint64_t at) const { return static_cast<std::uint32_t>(Read(at, 4)); }
  std::uint64_t Read64(std::uint64_t at) const { return Read(at, 8); }
  std::string_view Text(std::uint64_t at, std::uint64_t size) const {
    const ByteView bytes = Bytes(at, size);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }
  ByteView Bytes(std::uint64_t at, std::uint64_t size) const {
    if (!Has(at, size)) Fail("it is damaged");
    return _bytes.subspan(at, size);
  }
  std::size_t size() const { return _bytes.size(); }

 private:
  ByteView _bytes;
};

/// Where the directory is, as the end records give it.
struct Ends {
  std::uint64_t entries = 0;
  /// From the layout's start, which is still to be found.
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  /// Where the directory ends in the bytes: at the first record after it.
  std::uint64_t directoryEnd = 0;
  /// Where the end record begins.
  std::uint64_t end = 0;
  /// Where the locator gives the 64-bit record, when there is one: from the first byte, or from the
  /// layout's start.
  std::optional<std::uint64_t> pointed;
};

/// The end record is the last one in the bytes whose comment fits in them, within the reach of
/// readers that look for it from the end. What follows its comment, such as the padding of a
/// writer's blocks or a newline picked up on the way, is not the archive's, and may hold no
/// signature (`ReadLayout`), so that every reader finds this record and no other.
std::size_t FindEnd(const LittleEndian& bytes) {
  if (bytes.size() < kEndBytes) Fail("it has no end record");
  const std::size_t last = bytes.size() - kEndBytes;
  const std::size_t first = last - std::min(last, kMaxCommentBytes);
  for (std::size_t at = last + 1; at-- > first;) {
    if (bytes.Read32(at) == kEndSignature && at + kEndBytes + bytes.Read16(at + 20) <= bytes.size())
      return at;
  }
  Fail("it has no end record");
}

/// The numbers of one disk: each count of entries, on this disk and in all, is the same.
void RequireOneDisk(std::uint64_t disk, std::uint64_t directoryDisk, std::uint64_t onThisDisk,
                    std::uint64_t entries) {
  if (disk != 0 || directoryDisk != 0 || onThisDisk != entries) Fail("it is split across disks");
}

/// Both end records, read in one place. The 64-bit record, where a locator right before the end
/// record says there is one, lies right before the locator, and each number of the end record that
/// is not full is the 64-bit one: readers that take the record and those that do not must find the
/// same directory. Some writers give the record when nothing needs it.
Ends ReadEnds(const LittleEndian& bytes) {
  const std::size_t end = FindEnd(bytes);
  const bool hasLocator =
      end >= kEnd64LocatorBytes && bytes.Read32(end - kEnd64LocatorBytes) == kEnd64LocatorSignature;
  Ends ends{.entries = bytes.Read16(end + 10),
            .offset = bytes.Read32(end + 16),
            .size = bytes.Read32(end + 12),
            .directoryEnd = end,
            .end = end};
  if (!hasLocator) {
    RequireOneDisk(bytes.Read16(end + 4), bytes.Read16(end + 6), bytes.Read16(end + 8),
                   ends.entries);
    return ends;
  }
  const std::size_t locator = end - kEnd64LocatorBytes;
  if (locator < kEnd64Bytes) Fail("its 64-bit end record is not where its locator points");
  const std::uint64_t record = locator - kEnd64Bytes;
  if (bytes.Read32(record) != kEnd64Signature ||
      bytes.Read64(record + 4) != kEnd64Bytes - kEnd64SizeAfter) {
    Fail("its 64-bit end record is not where its locator points");
  }
  const auto same = [](std::uint64_t narrow, std::uint64_t wide, std::uint64_t full) {
    return narrow == full || narrow == wide;
  };
  const std::uint32_t disk = bytes.Read32(record + 16);
  const bool agree = same(bytes.Read16(end + 4), disk, kFull16) &&
                     same(bytes.Read16(end + 6), bytes.Read32(record + 20), kFull16) &&
                     same(bytes.Read16(end + 8), bytes.Read64(record + 24), kFull16) &&
                     same(bytes.Read16(end + 10), bytes.Read64(record + 32), kFull16) &&
                     same(bytes.Read32(end + 12), bytes.Read64(record + 40), kIn64) &&
                     same(bytes.Read32(end + 16), bytes.Read64(record + 48), kIn64) &&
                     bytes.Read32(locator + 4) == disk &&
                     bytes.Read32(locator + 16) <= std::uint64_t{disk} + 1;
  if (!agree) Fail("its 64-bit end record counts otherwise than its end record");
  RequireOneDisk(disk, bytes.Read32(record + 20), bytes.Read64(record + 24),
                 bytes.Read64(record + 32));
  return {.entries = bytes.Read64(record + 32),
          .offset = bytes.Read64(record + 48),
          .size = bytes.Read64(record + 40),
          .directoryEnd = record,
          .end = end,
          .pointed = bytes.Read64(locator + 8)};
}

/// One entry's fields that its local header and its directory entry both hold, from the version
/// needed on, and what its extra fields tell.
struct Header {
  std::uint16_t versionNeeded = 0;
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  /// The method that AES hides, or else the method.
  std::uint16_t compression = 0;
  /// The content of the AES field that gives it.
  std::optional<std::array<std::uint8_t, kAesBytes>> aes;
  /// The header has a 64-bit field, which tells a reader that streams to read a descriptor of
  /// 64-bit sizes.
  bool wide = false;
  /// The mode of the ASi Unix field, or 0.
  std::uint16_t unixMode = 0;

  /// What a reader takes from the header to unpack the entry. The version needed, the time and the
  /// flags of packing are not: readers go by the method alone, and time is the file's.
  bool ReadsAlike(const Header& other) const {
    return (flags & kReadFlags) == (other.flags & kReadFlags) && method == other.method &&
           compression == other.compression && aes == other.aes;
  }
};

/// Calls `visit(id, at, size)` for each extra field between the two offsets. Zeros after the last
/// field are padding, as aligning writers leave them: they would read as empty fields of id 0.
template <class Visit>
void ForEachExtra(const LittleEndian& bytes, std::uint64_t at, std::uint64_t end, Visit visit) {
  const ByteView fields = bytes.Bytes(at, end - at);
  const auto lastByte =
      std::ranges::find_if(fields.rbegin(), fields.rend(), [](std::uint8_t b) { return b != 0; });
  const std::uint64_t padding = end - (lastByte - fields.rbegin());
  while (at + 4 <= end && at < padding) {
    const std::uint16_t id = bytes.Read16(at);
    const std::uint64_t data = at + 4;
    const std::uint64_t next = data + bytes.Read16(at + 2);
    if (next > end) Fail("it is damaged");
    visit(id, data, next - data);
    at = next;
  }
}

/// The fields from the version needed at `at` on, and what the extra fields tell of them.
Header ReadHeader(const LittleEndian& bytes, std::uint64_t at, std::uint64_t extras,
                  std::uint64_t extrasEnd) {
  Header header{.versionNeeded = bytes.Read16(at),
                .flags = bytes.Read16(at + 2),
                .method = bytes.Read16(at + 4),
                .time = bytes.Read16(at + 6),
                .date = bytes.Read16(at + 8)};
  header.compression = header.method;
  std::vector<std::uint16_t> ids;
  ForEachExtra(bytes, extras, extrasEnd,
               [&](std::uint16_t id, std::uint64_t data, std::uint64_t size) {
                 ids.push_back(id);
                 if (id == kZip64Extra) header.wide = true;
                 if (id == kAsiUnixExtra && size >= kAsiModeAt + 2) {
                   header.unixMode = bytes.Read16(data + kAsiModeAt);
                 }
                 if (id != kAesExtra || header.method != kAes) return;
                 if (size != kAesBytes) Fail("an entry's AES field is damaged");
                 header.compression = bytes.Read16(data + 5);
                 auto& aes = header.aes.emplace();
                 for (std::size_t i = 0; i < aes.size(); ++i) aes[i] = bytes.Read(data + i, 1);
               });
  // Readers differ in which of two fields of one kind they take.
  std::ranges::sort(ids);
  if (const auto twice = std::ranges::adjacent_find(ids); twice != ids.end()) {
    Fail(fmt::format("an entry's header holds the extra field {:#06x} twice", *twice));
  }
  if (header.flags & kPatchedData)
    Fail("an entry is a patch to other data, which is not supported");
  return header;
}

/// Replaces each of the values that is full by the next number of the 64-bit field, in order:
/// only the fields that are full are there.
void Widen(const LittleEndian& bytes, std::uint64_t extras, std::uint64_t extrasEnd,
           std::initializer_list<std::uint64_t*> values) {
  ForEachExtra(bytes, extras, extrasEnd,
               [&](std::uint16_t id, std::uint64_t data, std::uint64_t length) {
                 if (id != kZip64Extra) return;
                 std::uint64_t field = data;
                 for (std::uint64_t* value : values) {
                   if (*value != kIn64 || field + 8 > data + length) continue;
                   *value = bytes.Read64(field);
                   field += 8;
                 }
               });
}

/// A Unicode Path field names the entry anew for the readers that take it: those that do take one
/// of the first version that gives the checksum of the header's name, and no other, as one of an
/// older name is stale. The game reads none, and refuses one that readers take for another name.
void RequireNoOtherName(const LittleEndian& bytes, std::uint64_t extras, std::uint64_t extrasEnd,
                        std::string_view name) {
  const ByteView named(reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
  ForEachExtra(
      bytes, extras, extrasEnd, [&](std::uint16_t id, std::uint64_t at, std::uint64_t size) {
        if (id != kUnicodePathExtra || size < kUnicodePathBefore ||
            bytes.Read(at, 1) != kUnicodePathVersion || bytes.Read32(at + 1) != Crc32(named)) {
          return;
        }
        if (bytes.Text(at + kUnicodePathBefore, size - kUnicodePathBefore) != name) {
          Fail("an entry's Unicode Path field gives it another name");
        }
      });
}

std::string MethodName(std::uint16_t method) {
  const auto* named =
      std::ranges::find(kMethodNames, method, [](const auto& pair) { return pair.first; });
  return named != std::end(kMethodNames) ? std::string(named->second)
                                         : fmt::format("method {}", method);
}

void RequireSupported(const Header& header) {
  if (header.flags & (kStrongEncryption | kMaskedDirectory)) {
    Fail("an entry uses strong encryption, which is not supported");
  }
  const std::uint16_t method = header.compression;
  if (method == kStored || method == kDeflated) return;
  if (method == kAes) Fail("an entry is under AES, but does not say how it is compressed");
  const bool encrypted = header.flags & kEncrypted;
  const bool withoutPassword = std::ranges::count(kWithoutPasswordOnly, method) > 0;
  if (withoutPassword && !encrypted) return;
  Fail(fmt::format("an entry is compressed with {}{}, which is not supported", MethodName(method),
                   withoutPassword ? " under a password" : ""));
}

/// A folder holds nothing: it unpacks to no bytes, and stored, it stores none.
void RequireEmptyFolder(const Entry& entry, const Header& header) {
  if (!entry.name.ends_with('/') && entry.kind() != Kind::Folder) return;
  const bool storesBytes =
      header.compression == kStored && !(header.flags & kEncrypted) && entry.packedSize != 0;
  if (entry.size != 0 || entry.checksum != 0 || storesBytes) Fail("a folder holds data");
}

/// Reads the directory entry at `at`, and checks its local header against it. Returns where the
/// next entry begins.
std::uint64_t ReadEntry(const LittleEndian& bytes, const Layout& layout, std::uint64_t at,
                        Entry& entry) {
  const std::uint64_t directoryEnd = layout.directory + layout.directorySize;
  if (at + kCentralBytes > directoryEnd || bytes.Read32(at) != kCentralSignature) {
    Fail("it is damaged");
  }
  const std::uint64_t name = at + kCentralBytes;
  const std::uint64_t extras = name + bytes.Read16(at + 28);
  const std::uint64_t extrasEnd = extras + bytes.Read16(at + 30);
  const std::uint64_t next = extrasEnd + bytes.Read16(at + 32);
  if (next > directoryEnd) Fail("it is damaged");

  const Header central = ReadHeader(bytes, at + 6, extras, extrasEnd);
  std::uint64_t size = bytes.Read32(at + 24);
  std::uint64_t packed = bytes.Read32(at + 20);
  std::uint64_t localHeader = bytes.Read32(at + 42);
  Widen(bytes, extras, extrasEnd, {&size, &packed, &localHeader});
  RequireSupported(central);
  entry.name = bytes.Text(name, extras - name);
  RequireNoOtherName(bytes, extras, extrasEnd, entry.name);
  // What the view shows must fit in headers without 64-bit sizes.
  if (size >= kIn64 || packed >= kIn64) Fail("it is too large");
  entry.size = static_cast<std::uint32_t>(size);
  entry.packedSize = static_cast<std::uint32_t>(packed);
  entry.checksum = bytes.Read32(at + 16);
  entry.versionMadeBy = bytes.Read16(at + 4);
  entry.internalAttributes = bytes.Read16(at + 36);
  entry.externalAttributes = bytes.Read32(at + 38);
  if (bytes.Read16(at + 34) != 0) Fail("it is split across disks");

  // The local headers lie between the archive's start and its directory.
  if (localHeader > layout.directory - layout.start ||
      layout.directory - layout.start - localHeader < kLocalBytes) {
    Fail("it is damaged");
  }
  entry.localHeader = layout.start + localHeader;
  const std::uint64_t local = entry.localHeader;
  if (bytes.Read32(local) != kLocalSignature) Fail("it is damaged");
  const std::uint64_t localName = local + kLocalBytes;
  const std::uint64_t localExtras = localName + bytes.Read16(local + 26);
  const std::uint64_t data = localExtras + bytes.Read16(local + 28);
  if (data > layout.directory) Fail("it is damaged");
  if (packed > layout.directory - data) Fail("an entry's data runs into the directory");
  entry.data = data;

  const Header header = ReadHeader(bytes, local + 4, localExtras, data);
  if (bytes.Text(localName, localExtras - localName) != entry.name) {
    Fail("an entry's local header gives it another name");
  }
  if (!header.ReadsAlike(central)) {
    Fail("an entry's local header disagrees with its directory entry");
  }
  RequireNoOtherName(bytes, localExtras, data, entry.name);
  // A reader that streams goes by the local header: its flags, its time for the password's check,
  // and its kind of descriptor. The sizes follow the data where either header says so.
  entry.versionNeeded = header.versionNeeded;
  entry.flags = header.flags | (central.flags & kSizesAfterData);
  entry.method = header.method;
  entry.time = header.time;
  entry.date = header.date;
  entry.aes = header.aes;
  entry.wideDescriptor = header.wide;
  entry.unixMode = central.unixMode ? central.unixMode : header.unixMode;
  if (central.unixMode && header.unixMode && central.unixMode != header.unixMode) {
    Fail("an entry's local header disagrees with its directory entry");
  }
  RequireEmptyFolder(entry, central);

  // Where the local header gives the checksum and sizes, they are the directory's. Where it leaves
  // them to the descriptor, a reader that streams may still take those that are not zero, so they
  // are the descriptor's, and so the directory's. Under the traditional encryption, writers that
  // stream put the time in the checksum's place, of which the password's check is made, and give
  // a stored entry's size without the encryption's header, which readers take alike.
  std::uint64_t localSize = bytes.Read32(local + 22);
  std::uint64_t localPacked = bytes.Read32(local + 18);
  const std::uint32_t localChecksum = bytes.Read32(local + 14);
  Widen(bytes, localExtras, data, {&localSize, &localPacked});
  if (!(header.flags & kSizesAfterData)) {
    if (localChecksum != entry.checksum || localSize != size || localPacked != packed) {
      Fail("an entry's local header disagrees with its directory entry");
    }
    return next;
  }
  const auto given = [](std::uint64_t value, std::uint64_t real) {
    return value == 0 || value == real;
  };
  const bool traditional = (header.flags & kEncrypted) && header.method != kAes;
  const bool packedGiven = given(localPacked, packed) ||
                           (traditional && localPacked + kTraditionalHeaderBytes == packed);
  const bool checksumGiven = given(localChecksum, entry.checksum) ||
                             (traditional && localChecksum == std::uint32_t{header.time} << 16);
  if (!given(localSize, size) || !packedGiven || !checksumGiven) {
    Fail("an entry's local header gives other sizes than its descriptor");
  }
  return next;
}

/// The signatures of the records that a reader may look for anywhere.
bool HoldsASignature(ByteView bytes) {
  constexpr std::uint32_t kSignatures[] = {kLocalSignature,        kCentralSignature,
                                           kEndSignature,          kEnd64Signature,
                                           kEnd64LocatorSignature, kDescriptorSignature};
  for (std::size_t at = 0; at + 4 <= bytes.size(); ++at) {
    if (bytes[at] != 'P' || bytes[at + 1] != 'K') continue;
    const std::uint32_t value = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    if (std::ranges::count(kSignatures, value) > 0) return true;
  }
  return false;
}

/// The descriptor of the entry's checksum and sizes that fills the `length` bytes after its data,
/// with or without its signature. Its sizes have 64 bits where the local header has a 64-bit
/// field, and 32 where it has none, as a reader that streams reads them. They are the directory's.
void RequireDescriptor(const LittleEndian& bytes, const Entry& entry, std::uint64_t length) {
  const std::uint64_t at = entry.data + entry.packedSize;
  const std::uint64_t unsigned_ = entry.wideDescriptor ? 20 : 12;
  if (length != unsigned_ && length != unsigned_ + 4) {
    Fail(length == 12 || length == 16 || length == 20 || length == 24
             ? "an entry's descriptor does not fit it"
             : "bytes after an entry belong to no part of it");
  }
  const bool withSignature = length == unsigned_ + 4;
  // Without one, a checksum that reads as the signature makes it one for some readers.
  if ((bytes.Read32(at) == kDescriptorSignature) != withSignature) {
    Fail(withSignature ? "bytes after an entry belong to no part of it"
                       : "an entry's descriptor can be read in two ways");
  }
  const std::uint64_t fields = at + (withSignature ? 4 : 0);
  const int sizeBytes = entry.wideDescriptor ? 8 : 4;
  if (bytes.Read32(fields) != entry.checksum ||
      bytes.Read(fields + 4, sizeBytes) != entry.packedSize ||
      bytes.Read(fields + 4 + sizeBytes, sizeBytes) != entry.size) {
    Fail("an entry's descriptor disagrees with its directory entry");
  }
}

/// A reader that streams an entry stored with its sizes after the data knows no end but the
/// descriptor's, and takes the first signature of one in the data whose checksum and sizes fit what
/// came before it, of 32 or 64 bits. Encrypted, what came before is only counted.
void RequireNoDescriptorInData(const LittleEndian& bytes, const Entry& entry) {
  const std::uint16_t compression =
      entry.aes ? ((*entry.aes)[5] | (*entry.aes)[6] << 8) : entry.method;
  if (!entry.sizesAfterData() || compression != kStored) return;
  const bool encrypted = entry.flags & kEncrypted;
  const ByteView data = bytes.Bytes(entry.data, entry.packedSize);
  // The checksum of the data up to `summed`, which only grows, so that no byte is summed twice.
  std::uint32_t crc = 0;
  std::size_t summed = 0;
  for (std::size_t at = 0; at + 4 <= data.size(); ++at) {
    if (data[at] != 'P' || bytes.Read32(entry.data + at) != kDescriptorSignature) continue;
    for (const int sizeBytes : {4, 8}) {
      const std::uint64_t fields = entry.data + at + 4;
      if (!bytes.Has(fields, 4 + 2 * sizeBytes) || bytes.Read(fields + 4, sizeBytes) != at)
        continue;
      bool fits = encrypted;
      if (!fits && bytes.Read(fields + 4 + sizeBytes, sizeBytes) == at) {
        crc = Crc32(data.subspan(summed, at - summed), crc);
        summed = at;
        fits = bytes.Read32(fields) == crc;
      }
      if (fits) Fail("an entry's data holds a descriptor that ends it for a reader that streams");
    }
  }
}

/// Readers that know archives of other kinds take a stub that is one for the archive, and some a
/// stub that is compressed, whatever it holds. A self-extracting archive's program or script is
/// neither.
void RequireNoOtherArchive(ByteView stub) {
  if (stub.empty()) return;
  const std::string_view text(reinterpret_cast<const char*>(stub.data()), stub.size());
  // gzip, compress, bzip2, xz, lzip, lzop, Zstandard, LZ4, and tar's mark behind its first name.
  constexpr std::string_view kCompressed[] = {
      "\x1f\x8b",         "\x1f\x9d",         "BZh", "\xfd\x37zXZ", "LZIP", "\x89LZO",
      "\x28\xb5\x2f\xfd", "\x04\x22\x4d\x18",
  };
  constexpr std::size_t kTarMark = 257;
  if (std::ranges::any_of(kCompressed,
                          [&](std::string_view magic) { return text.starts_with(magic); }) ||
      text.substr(std::min(text.size(), kTarMark)).starts_with("ustar")) {
    Fail("what comes before it is an archive of another kind");
  }
  // For the rest, libarchive's own judgement, which reads what it can take from the stub alone,
  // unpacking nothing: what it finds of no kind, it reads as plain bytes.
  const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(),
                                                                      &archive_read_free);
  if (!reader) throw std::bad_alloc();
  archive* const a = reader.get();
  archive_entry* header = nullptr;
  // A kind that this build of libarchive lacks a library for is a warning, which changes nothing.
  // Some kind took the stub for its own where it cannot be read as plain bytes.
  archive_read_support_format_all(a);
  archive_read_support_format_raw(a);
  const bool plain = archive_read_open_memory(a, stub.data(), stub.size()) >= ARCHIVE_WARN &&
                     archive_read_next_header(a, &header) >= ARCHIVE_WARN &&
                     archive_format(a) == ARCHIVE_FORMAT_RAW;
  if (!plain) {
    const char* kind = archive_format_name(a);
    Fail(fmt::format("what comes before it is an archive of another kind ({})",
                     kind ? kind : "unknown"));
  }
}

/// The bytes tile exactly: a stub without signatures, the entries back to back in the order of
/// their local headers, each followed by nothing or by its descriptor, then the directory. What
/// comes from the directory on has been read whole already.
void RequireOneShape(const LittleEndian& bytes, ByteView archive, const Layout& layout) {
  std::vector<const Entry*> byPlace;
  byPlace.reserve(layout.entries.size());
  for (const Entry& entry : layout.entries) byPlace.push_back(&entry);
  std::ranges::sort(byPlace, {}, &Entry::localHeader);

  const std::size_t first = byPlace.empty() ? layout.directory : byPlace.front()->localHeader;
  // Offsets from the first byte, or from the first entry: a reader that tries the one and then the
  // other finds the same entries.
  if (layout.start != 0 && layout.start != first) Fail("its offsets count from within its stub");
  if (HoldsASignature(archive.first(first))) Fail("what comes before it holds a zip signature");
  RequireNoOtherArchive(archive.first(first));
  for (std::size_t i = 0; i < byPlace.size(); ++i) {
    const Entry& entry = *byPlace[i];
    const std::size_t next =
        i + 1 < byPlace.size() ? byPlace[i + 1]->localHeader : layout.directory;
    if (i + 1 < byPlace.size() && next == entry.localHeader) {
      Fail("two entries share one local header");
    }
    const std::size_t end = entry.data + entry.packedSize;
    if (end > next) Fail("two entries overlap");
    if (entry.sizesAfterData()) {
      RequireDescriptor(bytes, entry, next - end);
      RequireNoDescriptorInData(bytes, entry);
    } else if (end != next) {
      Fail("bytes after an entry belong to no part of it");
    }
  }
}

}  // namespace

void Fail(std::string_view reason) {
  throw FormatError(fmt::format("Cannot unpack the archive: {}", reason));
}

Kind Entry::kind() const {
  // Readers take a Unix mode from the high bits of the attributes whichever system made them, and
  // from the ASi field. Of the other kinds, the pipe that a writer read from is a file of what was
  // read; a device or a socket is made as one by some.
  Kind kind = Kind::File;
  for (const std::uint32_t mode : {externalAttributes >> 16, std::uint32_t{unixMode}}) {
    switch (mode & S_IFMT) {
      case S_IFLNK:
        return Kind::Link;
      case S_IFCHR:
      case S_IFBLK:
      case S_IFSOCK:
        return Kind::Device;
      case S_IFDIR:
        kind = Kind::Folder;
        break;
      default:
        break;
    }
  }
  if (externalAttributes & kDosLabel) return Kind::Label;
  // Some readers take the folder bit of DOS from entries of any system, and Amiga's from Amiga's.
  const bool amigaFolder =
      versionMadeBy >> 8 == kAmiga && (externalAttributes >> 16 & kAmigaKind) == kAmigaFolder;
  return externalAttributes & kDosFolder || amigaFolder ? Kind::Folder : kind;
}

bool Entry::namedByCodePage() const {
  return !utf8() && std::ranges::count(kCodePageSystems, versionMadeBy >> 8) > 0 &&
         std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

Layout ReadLayout(ByteView archive, std::size_t maxEntries, std::size_t maxBytes) {
  const LittleEndian bytes(archive);
  const Ends ends = ReadEnds(bytes);
  // Not even one that begins in the end record's own numbers, which a reader that takes the last
  // signature in the bytes would take for the end record, nor one in what follows the comment.
  if (HoldsASignature(archive.subspan(ends.end + 1))) {
    const std::size_t commentEnd = ends.end + kEndBytes + bytes.Read16(ends.end + 20);
    Fail(HoldsASignature(archive.subspan(ends.end + 1, commentEnd - ends.end - 1))
             ? "its end record or its comment holds another zip signature"
             : "what follows its end holds a zip signature");
  }
  if (ends.entries > maxEntries) Fail("it has too many entries");
  if (ends.size > ends.directoryEnd || ends.directoryEnd - ends.size < ends.offset) {
    Fail("it is damaged");
  }
  // What the view shows must fit in an end record without 64-bit sizes.
  if (ends.size >= kIn64 || ends.offset >= kIn64) Fail("it is too large");

  Layout layout{.start = static_cast<std::size_t>(ends.directoryEnd - ends.size - ends.offset),
                .directory = static_cast<std::size_t>(ends.directoryEnd - ends.size),
                .directorySize = static_cast<std::size_t>(ends.size)};
  // The locator counts as the directory's offsets do, or from the first byte.
  if (ends.pointed && *ends.pointed != ends.directoryEnd &&
      *ends.pointed != ends.directoryEnd - layout.start) {
    Fail("its 64-bit end record is not where its locator points");
  }
  layout.entries.resize(ends.entries);
  std::uint64_t claimed = 0;
  std::uint64_t at = layout.directory;
  for (Entry& entry : layout.entries) {
    at = ReadEntry(bytes, layout, at, entry);
    if (entry.size > maxBytes - claimed) Fail("it unpacks to too many bytes");
    claimed += entry.size;
  }
  if (at != ends.directoryEnd) Fail("its directory holds more than the entries that it counts");

  RequireOneShape(bytes, archive, layout);
  return layout;
}

}  // namespace tessaly::platform::zip
