#include "platform/formats/zip_layout.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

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

constexpr std::uint16_t kEncrypted = 1 << 0;
constexpr std::uint16_t kStrongEncryption = 1 << 6;

constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kAes = 99;

/// Those beyond storing and deflating come out only without a password.
constexpr std::uint16_t kWithoutPasswordOnly[] = {12, 14, 95, 98};

constexpr std::pair<std::uint16_t, std::string_view> kMethodNames[] = {
    {1, "Shrink"},     {2, "Reduce"}, {3, "Reduce"}, {4, "Reduce"}, {5, "Reduce"},   {6, "Implode"},
    {9, "Deflate64"},  {10, "TERSE"}, {12, "BZip2"}, {14, "LZMA"},  {18, "TERSE"},   {19, "LZ77"},
    {93, "Zstandard"}, {94, "MP3"},   {95, "XZ"},    {96, "JPEG"},  {97, "WavPack"}, {98, "PPMd"},
};

/// The systems that give an entry a Unix mode, in the high byte of the version that made it, and
/// the folder bit of the attributes of DOS, in the low byte of every system's.
constexpr int kUnix = 3;
constexpr int kMac = 19;
constexpr std::uint32_t kDosFolder = 0x10;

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
    if (!Has(at, size)) Fail("it is damaged");
    return {reinterpret_cast<const char*>(_bytes.data() + at), size};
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

/// The end record is the last one in the bytes whose comment ends at their end. Readers that look
/// for it from the end find no other, since the comment may hold no signature.
std::size_t FindEnd(const LittleEndian& bytes) {
  if (bytes.size() < kEndBytes) Fail("it has no end record");
  const std::size_t last = bytes.size() - kEndBytes;
  const std::size_t first = last - std::min(last, kMaxCommentBytes);
  for (std::size_t at = last + 1; at-- > first;) {
    if (bytes.Read32(at) == kEndSignature && at + kEndBytes + bytes.Read16(at + 20) == bytes.size())
      return at;
  }
  Fail("it has no end record whose comment ends where the archive does");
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
/// needed on.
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

  bool operator==(const Header&) const = default;
};

/// Calls `visit(id, at, size)` for each extra field between the two offsets.
template <class Visit>
void ForEachExtra(const LittleEndian& bytes, std::uint64_t at, std::uint64_t end, Visit visit) {
  while (at + 4 <= end) {
    const std::uint16_t id = bytes.Read16(at);
    const std::uint64_t data = at + 4;
    const std::uint64_t next = data + bytes.Read16(at + 2);
    if (next > end) Fail("it is damaged");
    visit(id, data, next - data);
    at = next;
  }
}

/// The fields from the version needed at `at` on, and the AES field of the extra fields.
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

/// A Unicode Path field names the entry anew for the readers that take it, and not for the others.
/// The game reads none, and refuses one that gives another name than the entry's.
void RequireNoOtherName(const LittleEndian& bytes, std::uint64_t extras, std::uint64_t extrasEnd,
                        std::string_view name) {
  ForEachExtra(bytes, extras, extrasEnd,
               [&](std::uint16_t id, std::uint64_t at, std::uint64_t size) {
                 if (id != kUnicodePathExtra) return;
                 if (size < kUnicodePathBefore ||
                     bytes.Text(at + kUnicodePathBefore, size - kUnicodePathBefore) != name) {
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
  if (header.flags & kStrongEncryption) {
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
  if (header != central) Fail("an entry's local header disagrees with its directory entry");
  RequireNoOtherName(bytes, localExtras, data, entry.name);
  entry.versionNeeded = header.versionNeeded;
  entry.flags = header.flags;
  entry.method = header.method;
  entry.time = header.time;
  entry.date = header.date;
  entry.aes = header.aes;

  // A reader that streams goes by the local header, so where it gives the checksum and sizes, they
  // are the directory's. Where they follow the data, they are the descriptor's, and writers leave
  // other values in the header: zeros, some of them, or a checksum made of the time.
  if (!entry.sizesAfterData()) {
    std::uint64_t localSize = bytes.Read32(local + 22);
    std::uint64_t localPacked = bytes.Read32(local + 18);
    Widen(bytes, localExtras, data, {&localSize, &localPacked});
    if (bytes.Read32(local + 14) != entry.checksum || localSize != size || localPacked != packed) {
      Fail("an entry's local header disagrees with its directory entry");
    }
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

/// The descriptor of the entry's checksum and sizes that fills the `length` bytes after its data:
/// with or without its signature, with sizes of 32 or 64 bits. They are the directory's.
void RequireDescriptor(const LittleEndian& bytes, const Entry& entry, std::uint64_t length) {
  const std::uint64_t at = entry.data + entry.packedSize;
  const bool withSignature = length == kDescriptorBytes || length == kDescriptorBytes + 8;
  const bool wide = length == kDescriptorBytes + 4 || length == kDescriptorBytes + 8;
  if (!wide && length != kDescriptorBytes && length != kDescriptorBytes - 4) {
    Fail("bytes after an entry belong to no part of it");
  }
  if (withSignature && bytes.Read32(at) != kDescriptorSignature) {
    Fail("bytes after an entry belong to no part of it");
  }
  const std::uint64_t fields = at + (withSignature ? 4 : 0);
  const int sizeBytes = wide ? 8 : 4;
  if (bytes.Read32(fields) != entry.checksum ||
      bytes.Read(fields + 4, sizeBytes) != entry.packedSize ||
      bytes.Read(fields + 4 + sizeBytes, sizeBytes) != entry.size) {
    Fail("an entry's descriptor disagrees with its directory entry");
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
  const int system = versionMadeBy >> 8;
  if (system == kUnix || system == kMac) {
    // Other kinds, such as the pipe that a writer read from, are files of what was read.
    switch (externalAttributes >> 16 & S_IFMT) {
      case S_IFDIR:
        return Kind::Folder;
      case S_IFLNK:
        return Kind::Link;
      default:
        break;
    }
  }
  // Some readers take the folder bit of DOS from entries of any system.
  return externalAttributes & kDosFolder ? Kind::Folder : Kind::File;
}

Layout ReadLayout(ByteView archive, std::size_t maxEntries, std::size_t maxBytes) {
  const LittleEndian bytes(archive);
  const Ends ends = ReadEnds(bytes);
  // Not even one that begins in the end record's own numbers, which a reader that takes the last
  // signature in the bytes would take for the end record.
  if (HoldsASignature(archive.subspan(ends.end + 1))) {
    Fail("its end record or its comment holds another zip signature");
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
