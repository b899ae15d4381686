#include "platform/formats/zip_directory.h"

#include <algorithm>
#include <cstdint>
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

constexpr std::size_t kLocalBytes = 30;
constexpr std::size_t kCentralBytes = 46;
constexpr std::size_t kEndBytes = 22;
constexpr std::size_t kEnd64Bytes = 56;
constexpr std::size_t kEnd64LocatorBytes = 20;
constexpr std::size_t kMaxCommentBytes = 0xffff;
/// The bytes of a local header that hold its entry's checksum and two sizes, and where they begin.
constexpr std::size_t kLocalSizesBytes = 12;
constexpr std::size_t kLocalSizesAt = 14;

constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint16_t kAesExtra = 0x9901;
/// What a 32-bit field holds when the value is in the 64-bit extra field.
constexpr std::uint32_t kIn64 = 0xffffffff;

constexpr std::uint16_t kEncrypted = 1 << 0;
constexpr std::uint16_t kSizesAfterData = 1 << 3;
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

/// The end record is the last one whose comment fits in what follows it.
std::size_t FindEnd(const LittleEndian& bytes) {
  if (bytes.size() < kEndBytes) Fail("it is damaged");
  const std::size_t last = bytes.size() - kEndBytes;
  const std::size_t first = last - std::min(last, kMaxCommentBytes);
  for (std::size_t at = last + 1; at-- > first;) {
    if (bytes.Read32(at) == kEndSignature &&
        at + kEndBytes + bytes.Read16(at + 20) <= bytes.size()) {
      return at;
    }
  }
  Fail("it is damaged");
}

/// The record of 64-bit sizes lies just before its locator, where every writer puts it, or where
/// the locator says.
std::uint64_t FindEnd64(const LittleEndian& bytes, std::size_t locator) {
  const auto isRecord = [&](std::uint64_t at) {
    return bytes.Has(at, kEnd64Bytes) && bytes.Read32(at) == kEnd64Signature;
  };
  if (locator >= kEnd64Bytes && isRecord(locator - kEnd64Bytes)) return locator - kEnd64Bytes;
  if (const std::uint64_t pointed = bytes.Read64(locator + 8); isRecord(pointed)) return pointed;
  Fail("it is damaged");
}

Span FindCentralDirectory(const LittleEndian& bytes) {
  const std::size_t end = FindEnd(bytes);
  Span span{bytes.Read16(end + 10), bytes.Read32(end + 16), bytes.Read32(end + 12), end};
  // A record of 64-bit sizes, found through a locator before this one, is the first after the
  // directory. Some writers give it when nothing needs it; its numbers count where the others are
  // full.
  if (end >= kEnd64LocatorBytes &&
      bytes.Read32(end - kEnd64LocatorBytes) == kEnd64LocatorSignature) {
    const std::uint64_t end64 = FindEnd64(bytes, end - kEnd64LocatorBytes);
    if (span.entries == 0xffff || span.offset == kIn64 || span.size == kIn64) {
      span = {bytes.Read64(end64 + 32), bytes.Read64(end64 + 48), bytes.Read64(end64 + 40)};
    }
    span.end = end64;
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
                 if (id == kAesExtra && header.method == kAes && size >= 7) {
                   header.compression = bytes.Read16(at + 5);
                 }
               });
  return header;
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
  std::uint64_t localHeader = bytes.Read32(at + 42);
  ForEachExtra(bytes, extras, extrasEnd,
               [&](std::uint16_t id, std::uint64_t data, std::uint64_t length) {
                 if (id != kZip64Extra) return;
                 // Only the fields that are full are there, in this order.
                 std::uint64_t field = data;
                 const auto take = [&](std::uint64_t& value, bool present) {
                   if (!present || field + 8 > data + length) return;
                   value = bytes.Read64(field);
                   field += 8;
                 };
                 take(size, size == kIn64);
                 std::uint64_t packed = 0;
                 take(packed, bytes.Read32(at + 20) == kIn64);
                 take(localHeader, localHeader == kIn64);
               });
  RequireSupported(central);

  entry.name = bytes.Text(name, extras - name);
  entry.size = size;
  entry.sizesAfterData = central.flags & kSizesAfterData;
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
  const Header header = ReadHeader(bytes, local + 6, localExtras, data);
  RequireSupported(header);
  if (!Agree(central, header)) Fail("an entry's local header disagrees with its directory entry");
  if (bytes.Text(localName, localExtras - localName) != entry.name)
    Fail("an entry's local header gives it another name");
  return next;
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

  std::vector<std::size_t> localHeaders;
  for (const Entry& entry : layout.entries) localHeaders.push_back(entry.localHeader);
  std::ranges::sort(localHeaders);
  if (std::ranges::adjacent_find(localHeaders) != localHeaders.end()) {
    Fail("two entries share one local header");
  }
  return layout;
}

View::View(ByteView archive, const Layout& layout) {
  static constexpr std::array<std::uint8_t, kLocalSizesBytes> kZeros{};
  std::vector<std::size_t> blanks;
  for (const Entry& entry : layout.entries) {
    if (entry.sizesAfterData) blanks.push_back(entry.localHeader + kLocalSizesAt);
  }
  std::ranges::sort(blanks);

  std::size_t cursor = layout.start;
  const auto show = [&](const std::uint8_t* bytes, std::size_t size) {
    _pieces.push_back({_size, bytes});
    _size += size;
  };
  for (const std::size_t blank : blanks) {
    const std::size_t from = std::max(blank, cursor);
    if (from >= blank + kLocalSizesBytes) continue;
    if (from > cursor) show(archive.data() + cursor, from - cursor);
    show(kZeros.data(), blank + kLocalSizesBytes - from);
    cursor = blank + kLocalSizesBytes;
  }
  const std::size_t end = layout.directory + layout.directorySize;
  if (end > cursor) show(archive.data() + cursor, end - cursor);

  const auto put = [this](std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) _end[at + i] = static_cast<std::uint8_t>(value >> 8 * i);
  };
  put(0, kEndSignature, 4);
  put(8, layout.entries.size(), 2);
  put(10, layout.entries.size(), 2);
  put(12, layout.directorySize, 4);
  put(16, layout.directory - layout.start, 4);
  show(_end.data(), kEndBytes);
}

ByteView View::At(std::size_t position) const {
  if (position >= _size) return {};
  const auto piece =
      std::ranges::upper_bound(_pieces, position, {}, [](const Piece& piece) { return piece.at; }) -
      1;
  const std::size_t end = piece + 1 == _pieces.end() ? _size : piece[1].at;
  const std::size_t into = position - piece->at;
  return {piece->bytes + into, end - position};
}

}  // namespace tessaly::platform::zip
