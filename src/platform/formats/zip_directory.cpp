#include "platform/formats/zip_directory.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "platform/formats/format_error.h"

namespace tessaly::platform::zip {
namespace {

constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEnd64Signature = 0x06064b50;
constexpr std::uint32_t kEnd64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kDescriptorSignature = 0x08074b50;

constexpr std::size_t kLocalBytes = 30;
constexpr std::size_t kCentralBytes = 46;
constexpr std::size_t kEndBytes = 22;
constexpr std::size_t kEnd64Bytes = 56;
constexpr std::size_t kEnd64LocatorBytes = 20;
constexpr std::size_t kDescriptorBytes = 16;
/// The bytes of the 64-bit end record that its own size leaves out: the signature and the size.
constexpr std::size_t kEnd64SizeAfter = 12;
constexpr std::size_t kMaxCommentBytes = 0xffff;

constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint16_t kAesExtra = 0x9901;
constexpr std::size_t kAesBytes = 7;
constexpr std::uint16_t kUnicodePathExtra = 0x7075;
/// A version and the checksum of the name that it stands for come before the name.
constexpr std::size_t kUnicodePathBefore = 5;
/// What a 32-bit field holds when the value is in the 64-bit extra field.
constexpr std::uint32_t kIn64 = 0xffffffff;
constexpr std::uint16_t kFull16 = 0xffff;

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

/// Where the directory is, as the end record and, for an archive of 64-bit sizes, the record that
/// it points to give it.
struct Span {
  std::uint64_t entries = 0;
  /// From the archive's start, which may lie past the first byte.
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  /// Where the directory ends in the bytes: at the first record after it.
  std::uint64_t end = 0;
};

bool IsLocator(const LittleEndian& bytes, std::uint64_t end) {
  return end >= kEnd64LocatorBytes &&
         bytes.Read32(end - kEnd64LocatorBytes) == kEnd64LocatorSignature;
}

/// Whether a reader that found the end record at `at` could take it: its offsets fit, and a
/// directory entry begins where it points, or it has none. Cheap, and reads nothing past the
/// archive's end.
bool LooksConsistent(const LittleEndian& bytes, std::uint64_t at) {
  if (!bytes.Has(at, kEndBytes)) return false;
  Span span{bytes.Read16(at + 10), bytes.Read32(at + 16), bytes.Read32(at + 12), at};
  if (IsLocator(bytes, at) && at >= kEnd64LocatorBytes + kEnd64Bytes) {
    const std::uint64_t record = at - kEnd64LocatorBytes - kEnd64Bytes;
    if (bytes.Read32(record) == kEnd64Signature) {
      span = {bytes.Read64(record + 32), bytes.Read64(record + 48), bytes.Read64(record + 40),
              record};
    }
  }
  if (span.size > span.end || span.end - span.size < span.offset) return false;
  if (span.entries == 0 && span.size == 0) return true;
  const std::uint64_t directory = span.end - span.size;
  return bytes.Has(directory, 4) && bytes.Read32(directory) == kCentralSignature;
}

/// The end record is the last one whose comment fits in what follows it. Readers differ in which
/// one they take when there are more, so an archive with two that a reader could take is refused.
std::size_t FindEnd(const LittleEndian& bytes) {
  if (bytes.size() < kEndBytes) Fail("it is damaged");
  const std::size_t last = bytes.size() - kEndBytes;
  const std::size_t first = last - std::min(last, kMaxCommentBytes);
  std::optional<std::size_t> end;
  int consistent = 0;
  for (std::size_t at = last + 1; at-- > first;) {
    if (bytes.Read32(at) != kEndSignature) continue;
    if (!end && at + kEndBytes + bytes.Read16(at + 20) <= bytes.size()) end = at;
    if (LooksConsistent(bytes, at) && ++consistent > 1) Fail("it has more than one end record");
  }
  if (!end) Fail("it is damaged");
  return *end;
}

/// The record of 64-bit sizes ends where its locator begins. The locator gives its place in the
/// archive's own reckoning: in the bytes, or, behind a prefix that its writer did not count, that
/// much short of it, which is where the record's own numbers put the archive's start.
std::uint64_t FindEnd64(const LittleEndian& bytes, std::size_t locator) {
  const auto endsAtLocator = [&](std::uint64_t at) {
    return at < locator && locator - at >= kEnd64Bytes && bytes.Read32(at) == kEnd64Signature &&
           bytes.Read64(at + 4) == locator - at - kEnd64SizeAfter;
  };
  const std::uint64_t pointed = bytes.Read64(locator + 8);
  if (endsAtLocator(pointed)) return pointed;
  if (locator >= kEnd64Bytes) {
    const std::uint64_t at = locator - kEnd64Bytes;
    if (endsAtLocator(at) && pointed == bytes.Read64(at + 40) + bytes.Read64(at + 48)) return at;
  }
  Fail("its 64-bit end record is not where its locator points");
}

/// Readers that take the 64-bit record and those that do not must find the same directory: each
/// number of the end record that is not full is the 64-bit one, and so are the disks.
void RequireTheSameCounts(const LittleEndian& bytes, std::size_t end, std::uint64_t record,
                          std::size_t locator) {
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
}

Span FindCentralDirectory(const LittleEndian& bytes) {
  const std::size_t end = FindEnd(bytes);
  Span span{bytes.Read16(end + 10), bytes.Read32(end + 16), bytes.Read32(end + 12), end};
  // A record of 64-bit sizes, found through a locator before this one, is the first after the
  // directory. Some writers give it when nothing needs it.
  if (IsLocator(bytes, end)) {
    const std::size_t locator = end - kEnd64LocatorBytes;
    const std::uint64_t record = FindEnd64(bytes, locator);
    RequireTheSameCounts(bytes, end, record, locator);
    span = {bytes.Read64(record + 32), bytes.Read64(record + 48), bytes.Read64(record + 40),
            record};
  }
  if (span.size > span.end || span.end - span.size < span.offset) Fail("it is damaged");
  return span;
}

/// One entry's fields that both of its headers hold.
struct Header {
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  /// The method that AES hides, or else the method.
  std::uint16_t compression = 0;
  /// The content of the AES field that gives it.
  std::optional<std::array<std::uint8_t, kAesBytes>> aes;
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

Header ReadHeader(const LittleEndian& bytes, std::uint64_t flagsAt, std::uint64_t extras,
                  std::uint64_t extrasEnd) {
  Header header{.flags = bytes.Read16(flagsAt), .method = bytes.Read16(flagsAt + 2)};
  header.compression = header.method;
  ForEachExtra(bytes, extras, extrasEnd,
               [&](std::uint16_t id, std::uint64_t at, std::uint64_t size) {
                 if (id != kAesExtra || header.method != kAes || size < kAesBytes) return;
                 header.compression = bytes.Read16(at + 5);
                 auto& aes = header.aes.emplace();
                 for (std::size_t i = 0; i < aes.size(); ++i) aes[i] = bytes.Read(at + i, 1);
               });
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

/// What decides how an entry is unpacked must be the same in both of its headers.
bool Agree(const Header& central, const Header& local) {
  constexpr std::uint16_t kDeciding = kEncrypted | kStrongEncryption;
  return (central.flags & kDeciding) == (local.flags & kDeciding) &&
         central.method == local.method && central.compression == local.compression;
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

  const Header central = ReadHeader(bytes, at + 8, extras, extrasEnd);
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

  const Header header = ReadHeader(bytes, local + 6, localExtras, data);
  RequireSupported(header);
  if (!Agree(central, header)) Fail("an entry's local header disagrees with its directory entry");
  if (bytes.Text(localName, localExtras - localName) != entry.name)
    Fail("an entry's local header gives it another name");
  RequireNoOtherName(bytes, localExtras, data, entry.name);
  entry.versionNeeded = bytes.Read16(local + 4);
  entry.flags = header.flags;
  entry.method = header.method;
  entry.time = bytes.Read16(local + 10);
  entry.date = bytes.Read16(local + 12);
  entry.aes = header.aes;

  // A reader that streams goes by the local header, so where it gives the checksum and sizes, they
  // are the directory's.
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

/// Each entry's local header and data lie apart from every other's: a reader that walks the local
/// headers would otherwise find other entries than the directory gives.
void RequireApart(const std::vector<Entry>& entries) {
  std::vector<const Entry*> byPlace;
  byPlace.reserve(entries.size());
  for (const Entry& entry : entries) byPlace.push_back(&entry);
  std::ranges::sort(byPlace, {}, &Entry::localHeader);
  for (std::size_t i = 1; i < byPlace.size(); ++i) {
    const Entry& before = *byPlace[i - 1];
    if (before.localHeader == byPlace[i]->localHeader) Fail("two entries share one local header");
    if (before.data + before.packedSize > byPlace[i]->localHeader) Fail("two entries overlap");
  }
}

}  // namespace

void Fail(std::string_view reason) {
  throw FormatError(fmt::format("Cannot unpack the archive: {}", reason));
}

Layout ReadLayout(ByteView archive, std::size_t maxEntries, std::size_t maxBytes) {
  const LittleEndian bytes(archive);
  const Span span = FindCentralDirectory(bytes);
  if (span.entries > maxEntries) Fail("it has too many entries");
  // What the view shows must fit in an end record without 64-bit sizes.
  if (span.size >= kIn64 || span.offset >= kIn64) Fail("it is too large");

  Layout layout{.start = static_cast<std::size_t>(span.end - span.size - span.offset),
                .directory = static_cast<std::size_t>(span.end - span.size),
                .directorySize = static_cast<std::size_t>(span.size)};
  layout.entries.resize(span.entries);
  std::uint64_t claimed = 0;
  std::uint64_t at = layout.directory;
  for (Entry& entry : layout.entries) {
    at = ReadEntry(bytes, layout, at, entry);
    if (entry.size > maxBytes - claimed) Fail("it unpacks to too many bytes");
    claimed += entry.size;
  }
  if (at != span.end) Fail("its directory holds more than the entries that it counts");

  RequireApart(layout.entries);
  return layout;
}

View::View(ByteView archive, const Layout& layout) : _archive(archive) {
  if (layout.entries.size() > kFull16) Fail("it has too many entries");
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
  const auto putMade = [&](const auto& write) {
    const std::size_t from = _made.size();
    write();
    Show(from, _made.size() - from, true);
  };

  std::size_t madeBytes = kEndBytes;
  for (const Entry& entry : layout.entries) {
    madeBytes += kLocalBytes + kCentralBytes + 2 * (entry.name.size() + extraBytes(entry)) +
                 (entry.sizesAfterData() ? kDescriptorBytes : 0);
  }
  _made.reserve(madeBytes);
  _pieces.reserve(2 * layout.entries.size() + 1);

  std::vector<std::size_t> localHeaders;
  for (const Entry& entry : layout.entries) {
    localHeaders.push_back(_size);
    const bool after = entry.sizesAfterData();
    putMade([&] {
      put(kLocalSignature, 4);
      put(entry.versionNeeded, 2);
      put(entry.flags, 2);
      put(entry.method, 2);
      put(entry.time, 2);
      put(entry.date, 2);
      put(after ? 0 : entry.checksum, 4);
      put(after ? 0 : entry.packedSize, 4);
      put(after ? 0 : entry.size, 4);
      put(entry.name.size(), 2);
      put(extraBytes(entry), 2);
      _made.insert(_made.end(), entry.name.begin(), entry.name.end());
      putAes(entry);
    });
    Show(entry.data, entry.packedSize, false);
    if (!after) continue;
    putMade([&] {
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
      put(kCentralSignature, 4);
      put(entry.versionMadeBy, 2);
      put(entry.versionNeeded, 2);
      put(entry.flags, 2);
      put(entry.method, 2);
      put(entry.time, 2);
      put(entry.date, 2);
      put(entry.checksum, 4);
      put(entry.packedSize, 4);
      put(entry.size, 4);
      put(entry.name.size(), 2);
      put(extraBytes(entry), 2);
      put(0, 2);  // No comment,
      put(0, 2);  // and on the first disk.
      put(entry.internalAttributes, 2);
      put(entry.externalAttributes, 4);
      put(localHeaders[i], 4);
      _made.insert(_made.end(), entry.name.begin(), entry.name.end());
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
  if (size == 0) return;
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
  const auto piece =
      std::ranges::upper_bound(_pieces, position, {}, [](const Piece& piece) { return piece.at; }) -
      1;
  const std::size_t end = piece + 1 == _pieces.end() ? _size : piece[1].at;
  const std::uint8_t* bytes = piece->made ? _made.data() : _archive.data();
  return {bytes + piece->from + (position - piece->at), end - position};
}

}  // namespace tessaly::platform::zip
