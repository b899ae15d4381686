#include "content/player/play_record_codec.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include <msgpack.hpp>

#include "engine/core/log.h"

namespace tessaly::content {
namespace {

using GroupConfig = PicturePlayRecord::GroupConfig;
using RegionConfig = PicturePlayRecord::RegionConfig;

/// A position that is written as nil and skipped when read.
constexpr std::nullptr_t kUnused = nullptr;

using Date = PictureData::Date;
using Ticks = PictureData::Ticks;

constexpr std::int8_t kTimestampType = -1;
/// In the eight-byte timestamp, the nanoseconds stand above this many bits of seconds.
constexpr int kPackedSecondsBits = 34;
/// A timestamp's fraction of a second is less than this.
constexpr std::uint64_t kNanosecondsPerSecond = 1'000'000'000;

/// A timestamp whose fraction is a second or more is no timestamp, and a date beyond the years that
/// a picture can have could not be written again. Either becomes the nearest date that a picture
/// can have, so that it never costs the rest of the record.
Date DateOf(std::int64_t seconds, std::uint64_t nanoseconds) {
  using std::chrono::floor;
  constexpr auto kFirst = floor<std::chrono::seconds>(PictureData::kZeroDate).time_since_epoch();
  constexpr auto kLast = floor<std::chrono::seconds>(PictureData::kLastDate).time_since_epoch();
  const std::uint64_t fraction = std::min(nanoseconds, kNanosecondsPerSecond - 1);
  if (fraction != nanoseconds || seconds < kFirst.count() || seconds > kLast.count()) {
    Log::Warning(
        "A play record's date of {} s and {} ns since 1970 is no date that a picture can have; it "
        "is read as the nearest one that is",
        seconds, nanoseconds);
  }
  if (seconds < kFirst.count()) return PictureData::kZeroDate;
  if (seconds > kLast.count()) return PictureData::kLastDate;
  return std::chrono::sys_seconds(std::chrono::seconds(seconds)) +
         floor<Ticks>(std::chrono::nanoseconds(fraction));
}

// The file format: what stands at each position of each array.

template <class T, class Plain>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Plain>;

auto Positions(MaybeConst<RegionConfig> auto& region) {
  return std::tie(region.index, region.fontSize, region.centerX, region.centerY, kUnused,
                  region.x_min, region.x_max, region.y_min, region.y_max);
}

auto Positions(MaybeConst<GroupConfig> auto& group) {
  return std::tie(group.index, group.color, group.regionIndices);
}

auto Positions(MaybeConst<PictureData> auto& data) {
  return std::tie(data.id, data.sizeType, data.imageType, data.onlineDate, data.superscriptType,
                  data.unlockType, data.zipAddress, data.thumbnailImageAddress, data.tag,
                  data.thumbnailClipPos, data.isIP, data.zipAddress_v2, data.localZipVersion);
}

auto Positions(MaybeConst<PicturePlayRecord> auto& record) {
  return std::tie(*record.data(), record.regionConfigs, record.groupConfigs, record.progress,
                  record.playback, record.playTime, record.watermarkRemoved, record.isFavorite);
}

template <class T>
concept Record = requires(T& record) { Positions(record); };

/// A region or group, which may be absent.
template <class T>
concept OptionalRecord = requires(T& element) { Positions(*element); };

template <class T>
concept Enum = std::is_enum_v<T>;

class Writer {
 public:
  Bytes bytes() const { return Bytes(_buffer.data(), _buffer.data() + _buffer.size()); }

  void Write(const Record auto& record) {
    std::apply(
        [this](const auto&... fields) {
          _packer.pack_array(sizeof...(fields));
          (Write(fields), ...);
        },
        Positions(record));
  }

 private:
  void Write(std::nullptr_t) { _packer.pack_nil(); }
  void Write(bool value) { _packer.pack(value); }
  void Write(int value) { _packer.pack(value); }
  void Write(Enum auto value) { Write(static_cast<int>(value)); }
  void Write(const std::string& text) { _packer.pack(text); }

  template <class T>
  void Write(const std::optional<T>& value) {
    if (!value) return Write(nullptr);
    Write(*value);
  }

  /// By hand, because the library would write a whole number as an integer.
  void Write(float value) {
    _buffer.write("\xca", 1);
    WriteBigEndian(std::bit_cast<std::uint32_t>(value), 4);
  }

  /// The shortest of the timestamp extension's three forms. Only a date that a picture can have,
  /// which the reader takes as it is.
  void Write(Date date) {
    date = std::clamp(date, PictureData::kZeroDate, PictureData::kLastDate);
    const auto whole = std::chrono::floor<std::chrono::seconds>(date);
    const std::uint64_t seconds = whole.time_since_epoch().count();
    const std::uint64_t nanoseconds = std::chrono::nanoseconds(date - whole).count();
    if (seconds >> kPackedSecondsBits != 0) {
      _packer.pack_ext(12, kTimestampType);
      WriteBigEndian(nanoseconds, 4);
      WriteBigEndian(seconds, 8);
    } else {
      const std::uint64_t packed = nanoseconds << kPackedSecondsBits | seconds;
      const int size = packed >> 32 == 0 ? 4 : 8;
      _packer.pack_ext(size, kTimestampType);
      WriteBigEndian(packed, size);
    }
  }

  /// A picture whose package has never been read has nil for its groups and its regions.
  template <class T>
  void Write(const std::vector<T>& elements) {
    if (OptionalRecord<T> && elements.empty()) return Write(nullptr);
    _packer.pack_array(elements.size());
    for (const T& element : elements) Write(element);
  }

  void WriteBigEndian(std::uint64_t value, int size) {
    while (size-- > 0) {
      const auto byte = static_cast<char>(value >> 8 * size);
      _buffer.write(&byte, 1);
    }
  }

  msgpack::sbuffer _buffer;
  msgpack::packer<msgpack::sbuffer> _packer{_buffer};
};

/// Members of a class, so that the overloads can call each other in any order.
struct Reader {
  static void Read(const msgpack::object& from, Record auto& record) {
    auto elements = ElementsOf(from);
    const auto readNext = [&elements](auto& field) {
      if (elements.empty()) return;
      Read(elements.front(), field);
      elements = elements.subspan(1);
    };
    std::apply([&](auto&... fields) { (readNext(fields), ...); }, Positions(record));
  }

  static void Read(const msgpack::object&, const std::nullptr_t&) {}
  static void Read(const msgpack::object& from, bool& value) { from.convert(value); }
  static void Read(const msgpack::object& from, int& value) { from.convert(value); }
  static void Read(const msgpack::object& from, float& value) { from.convert(value); }
  static void Read(const msgpack::object& from, std::string& text) {
    if (!from.is_nil()) from.convert(text);
  }

  template <class T>
  static void Read(const msgpack::object& from, std::optional<T>& value) {
    if (from.is_nil()) {
      value.reset();
    } else {
      Read(from, value.emplace());
    }
  }

  template <Enum T>
  static void Read(const msgpack::object& from, T& value) {
    value = static_cast<T>(from.as<int>());
  }

  /// A fraction finer than a tick is cut down to the tick that it falls in. What is not one of the
  /// timestamp's three forms is of the wrong kind.
  static void Read(const msgpack::object& from, Date& date) {
    if (from.type != msgpack::type::EXT || from.via.ext.type() != kTimestampType) {
      throw msgpack::type_error();
    }
    const std::span body(from.via.ext.data(), from.via.ext.size);
    std::uint64_t seconds = 0;
    std::uint64_t nanoseconds = 0;
    if (body.size() == 12) {
      nanoseconds = BigEndian(body.first(4));
      seconds = BigEndian(body.last(8));
    } else if (body.size() == 4 || body.size() == 8) {
      nanoseconds = BigEndian(body) >> kPackedSecondsBits;
      seconds = BigEndian(body) - (nanoseconds << kPackedSecondsBits);
    } else {
      throw msgpack::type_error();
    }
    date = DateOf(static_cast<std::int64_t>(seconds), nanoseconds);
  }

  template <class T>
  static void Read(const msgpack::object& from, std::vector<T>& values) {
    if (from.is_nil()) return;
    values.reserve(ElementsOf(from).size());
    for (const msgpack::object& element : ElementsOf(from)) Read(element, values.emplace_back());
  }

  static std::span<const msgpack::object> ElementsOf(const msgpack::object& array) {
    if (array.type != msgpack::type::ARRAY) throw msgpack::type_error();
    return {array.via.array.ptr, array.via.array.size};
  }

  static std::uint64_t BigEndian(std::span<const char> bytes) {
    std::uint64_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  }
};

/// Nothing can be longer than the file, so a damaged length never asks for gigabytes.
msgpack::object_handle Unpack(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kDeepestNesting = 16;
  const std::size_t size = bytes.size();
  return msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), size, nullptr, nullptr,
                         msgpack::unpack_limit(size, size, size, size, size, kDeepestNesting));
}

}  // namespace

Bytes EncodePlayRecord(const PicturePlayRecord& record) {
  Writer writer;
  writer.Write(record);
  return writer.bytes();
}

PicturePtr DecodePlayRecord(std::span<const std::uint8_t> bytes) {
  auto picture = std::make_shared<PictureData>();
  picture->progressData = std::make_shared<PicturePlayRecord>(picture);
  try {
    const msgpack::object_handle file = Unpack(bytes);
    if (Reader::ElementsOf(*file).empty()) throw DecodeError("The play record names no picture");
    Reader::Read(*file, *picture->progressData);
  } catch (const msgpack::unpack_error& error) {
    throw DecodeError(std::string("The play record is damaged: ") + error.what());
  } catch (const msgpack::type_error&) {
    throw DecodeError("The play record holds a value of the wrong kind");
  }
  return picture;
}

}  // namespace tessaly::content
