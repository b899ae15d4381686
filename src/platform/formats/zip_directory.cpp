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
  std::size_t size() const { return _bytes.size(); }

 private:
  ByteView _bytes;
};

struct Span {
  std::uint64_t entries = 0;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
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

Span FindCentralDirectory(const LittleEndian& bytes) {
  const std::size_t end = FindEnd(bytes);
  Span span{bytes.Read16(end + 10), bytes.Read32(end + 16), bytes.Read32(end + 12)};
  // An archive of 64-bit sizes tells in a record of its own, found through a locator before this.
  const bool in64 = span.entries == 0xffff || span.offset == kIn64 || span.size == kIn64;
  if (in64 && end >= kEnd64LocatorBytes &&
      bytes.Read32(end - kEnd64LocatorBytes) == kEnd64LocatorSignature) {
    const std::uint64_t end64 = bytes.Read64(end - kEnd64LocatorBytes + 8);
    if (!bytes.Has(end64, kEnd64Bytes) || bytes.Read32(end64) != kEnd64Signature) {
      Fail("it is damaged");
    }
    span = {bytes.Read64(end64 + 32), bytes.Read64(end64 + 48), bytes.Read64(end64 + 40)};
  }
  if (!bytes.Has(span.offset, span.size)) Fail("it is damaged");
  return span;
}

struct Entry {
  std::uint16_t flags = 0;
  std::uint16_t method = 0;
  std::uint64_t size = 0;
  std::uint64_t localHeader = 0;
};

/// Takes from the extra fields the 64-bit values and the method that AES hides.
void ReadExtras(const LittleEndian& bytes, std::uint64_t at, std::uint64_t end,
                std::uint32_t storedSize, Entry& entry) {
  while (at + 4 <= end) {
    const std::uint16_t id = bytes.Read16(at);
    const std::uint64_t data = at + 4;
    const std::uint64_t next = data + bytes.Read16(at + 2);
    if (next > end) Fail("it is damaged");
    if (id == kZip64Extra) {
      // Only the fields that are full are there, in this order.
      std::uint64_t field = data;
      const auto take = [&](std::uint64_t& value, bool present) {
        if (!present || field + 8 > next) return;
        value = bytes.Read64(field);
        field += 8;
      };
      take(entry.size, entry.size == kIn64);
      std::uint64_t packed = 0;
      take(packed, storedSize == kIn64);
      take(entry.localHeader, entry.localHeader == kIn64);
    } else if (id == kAesExtra && entry.method == kAes && next - data >= 7) {
      entry.method = bytes.Read16(data + 5);
    }
    at = next;
  }
}

std::string MethodName(std::uint16_t method) {
  const auto* named =
      std::ranges::find(kMethodNames, method, [](const auto& pair) { return pair.first; });
  return named != std::end(kMethodNames) ? std::string(named->second)
                                         : fmt::format("method {}", method);
}

void RequireSupported(const Entry& entry) {
  if (entry.flags & kStrongEncryption) {
    Fail("an entry uses strong encryption, which is not supported");
  }
  if (entry.method == kStored || entry.method == kDeflated) return;
  if (entry.method == kAes) Fail("an entry is under AES, but does not say how it is compressed");
  const bool encrypted = entry.flags & kEncrypted;
  const bool withoutPassword = std::ranges::count(kWithoutPasswordOnly, entry.method) > 0;
  if (withoutPassword && !encrypted) return;
  Fail(fmt::format("an entry is compressed with {}{}, which is not supported",
                   MethodName(entry.method), withoutPassword ? " under a password" : ""));
}

}  // namespace

void Fail(std::string_view reason) {
  throw FormatError(fmt::format("Cannot unpack the archive: {}", reason));
}

Directory ReadDirectory(ByteView archive, std::size_t maxEntries, std::size_t maxBytes) {
  const LittleEndian bytes(archive);
  const Span span = FindCentralDirectory(bytes);
  if (span.entries > maxEntries) Fail("it has too many entries");

  Directory directory;
  std::uint64_t claimed = 0;
  std::uint64_t at = span.offset;
  for (std::uint64_t i = 0; i < span.entries; ++i) {
    if (bytes.Read32(at) != kCentralSignature) Fail("it is damaged");
    Entry entry{.flags = bytes.Read16(at + 8),
                .method = bytes.Read16(at + 10),
                .size = bytes.Read32(at + 24),
                .localHeader = bytes.Read32(at + 42)};
    const std::uint64_t extras = at + kCentralBytes + bytes.Read16(at + 28);
    const std::uint64_t next = extras + bytes.Read16(at + 30) + bytes.Read16(at + 32);
    ReadExtras(bytes, extras, extras + bytes.Read16(at + 30), bytes.Read32(at + 20), entry);
    RequireSupported(entry);

    if (entry.size > maxBytes - claimed) Fail("it unpacks to too many bytes");
    claimed += entry.size;
    if (entry.flags & kSizesAfterData && bytes.Has(entry.localHeader, kLocalBytes) &&
        bytes.Read32(entry.localHeader) == kLocalSignature) {
      directory.sizesAfterData.push_back(entry.localHeader + kLocalSizesAt);
    }
    at = next;
  }
  std::ranges::sort(directory.sizesAfterData);
  return directory;
}

}  // namespace tessaly::platform::zip
