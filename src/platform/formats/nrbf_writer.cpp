/*
 * Writes each collection as a flat run of records: header, root object, whatever the root refers
 * to, end. Object ids are fixed beforehand, so a reference can be written before the object that
 * it names. Fields carry no tags of their own, so the order of the arguments to `Put`, and their
 * C++ types, decide the bytes.
 */
#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "platform/formats/nrbf.h"
#include "platform/formats/nrbf_records.h"

namespace tessaly::platform::nrbf {
namespace {

constexpr std::string_view kLibraryVersion =
    "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Ids must be unique within one stream only. A list declares no library, so its items can use the
// 2 that a set gives to its library.
constexpr int kRootId = 1;
constexpr int kListItemsId = 2;
constexpr int kSetLibraryId = 2;
constexpr int kSetComparerId = 3;
constexpr int kSetElementsId = 4;

/// A stream under construction. Each value is written as its type dictates.
class Stream {
 public:
  Stream() { Put(Record::Header, kRootId, -1, 1, 0); }

  // Writes its arguments from left to right, each through the overload for its type: an int takes
  // four bytes, a `std::uint8_t` one. `kInt32` must therefore stay a byte.
  template <class... Values>
  void Put(const Values&... values) {
    (PutOne(values), ...);
  }

  /// The strings take the ids that follow the array's.
  void PutStringArray(int id, const std::vector<std::string>& strings, int length) {
    Put(Record::StringArray, id, length);
    for (const std::string& string : strings) Put(Record::String, ++id, string);

    // The slots left over become one record of the smallest form that fits: 300 nulls take a
    // four-byte count, 3 a one-byte count, and a single one no count. `length` must not be below
    // the number of strings.
    const int nulls = length - static_cast<int>(strings.size());
    if (nulls > UINT8_MAX) {
      Put(Record::ManyNulls, nulls);
    } else if (nulls > 1) {
      Put(Record::FewNulls, static_cast<std::uint8_t>(nulls));
    } else if (nulls == 1) {
      Put(Record::Null);
    }
  }

  // Moves the bytes out, so the stream is finished with after this.
  Bytes Finish() {
    Put(Record::End);
    return std::move(_bytes);
  }

 private:
  void PutOne(std::uint8_t byte) { _bytes.push_back(byte); }
  void PutOne(Record record) { PutOne(static_cast<std::uint8_t>(record)); }
  void PutOne(MemberType type) { PutOne(static_cast<std::uint8_t>(type)); }

  void PutOne(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) PutOne(static_cast<std::uint8_t>(value >> shift));
  }

  void PutOne(std::string_view text) {
    std::size_t length = text.size();
    // Seven bits at a time, lowest first, with the high bit set while more follow: 300 is written
    // as ac 02.
    for (; length >= 0x80; length >>= 7) PutOne(static_cast<std::uint8_t>(length | 0x80));
    PutOne(static_cast<std::uint8_t>(length));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
  }

  Bytes _bytes;
};

std::string GenericName(std::string_view generic, std::string_view element) {
  return fmt::format("{}`1[[{}, mscorlib, {}]]", generic, element, kLibraryVersion);
}

/// Other readers make this their number of hash buckets, so it is a prime.
int SetCapacity(int count) {
  const auto isPrime = [](int number) {
    for (int divisor = 2; divisor * divisor <= number; ++divisor) {
      if (number % divisor == 0) return false;
    }
    return true;
  };
  // A capacity of 0 is what tells the reader that there is no array.
  if (count == 0) return 0;
  // The next prime from `count` up, and at least 3: a count of 8 passes 9 and 10 and gives 11.
  int capacity = std::max(count, 3);
  while (!isPrime(capacity)) ++capacity;
  return capacity;
}

// Nothing for an empty list, otherwise a power of two from 4 up: 3 gives 4, and 5 gives 8.
int ListCapacity(unsigned count) {
  return count == 0 ? 0 : static_cast<int>(std::bit_ceil(std::max(count, 4u)));
}

/// Everything of a set but its array of elements, which an empty one goes without.
Stream BeginSet(std::string_view element, int count) {
  const std::string comparer =
      GenericName("System.Collections.Generic.GenericEqualityComparer", element);
  const bool filled = count > 0;
  const bool ofInts = element == kIntType;

  Stream out;
  out.Put(Record::Library, kSetLibraryId, fmt::format("System.Core, {}", kLibraryVersion));
  // The number of members must match the names, types and values written below, which gain
  // `Elements` under the same condition.
  out.Put(Record::Class, kRootId, GenericName(kSetClass, element), filled ? 4 : 3);

  out.Put("Version", "Comparer", "Capacity");
  if (filled) out.Put("Elements");
  out.Put(MemberType::Primitive, MemberType::SystemClass, MemberType::Primitive);
  if (filled) out.Put(ofInts ? MemberType::PrimitiveArray : MemberType::StringArray);
  // Details follow in the order of the members: a number's type code, the comparer's class name, a
  // number's type code. Only an array of ints adds another; an array of strings has none.
  out.Put(kInt32, comparer, kInt32);
  if (filled && ofInts) out.Put(kInt32);
  out.Put(kSetLibraryId);

  // The values, in the order of the names: `Version` takes the count, then the comparer by
  // reference, then the capacity.
  out.Put(count, Record::Reference, kSetComparerId, SetCapacity(count));
  if (filled) out.Put(Record::Reference, kSetElementsId);
  // The comparer has no members, so its record ends with a count of 0.
  out.Put(Record::SystemClass, kSetComparerId, comparer, 0);
  return out;
}

}  // namespace

Bytes WriteStringSet(const std::vector<std::string>& elements) {
  const int count = static_cast<int>(elements.size());
  Stream out = BeginSet(kStringType, count);
  // The array is exactly as long as the set, so it gets no nulls; only the `Capacity` member
  // carries the prime.
  if (count > 0) out.PutStringArray(kSetElementsId, elements, count);
  return out.Finish();
}

Bytes WriteIntSet(const std::vector<std::int32_t>& elements) {
  const int count = static_cast<int>(elements.size());
  Stream out = BeginSet(kIntType, count);
  if (count > 0) out.Put(Record::PrimitiveArray, kSetElementsId, count, kInt32);
  for (const std::int32_t element : elements) out.Put(element);
  return out.Finish();
}

Bytes WriteStringList(const std::vector<std::string>& elements) {
  const int count = static_cast<int>(elements.size());
  Stream out;
  out.Put(Record::SystemClass, kRootId, GenericName(kListClass, kStringType));
  out.Put(3, "_items", "_size", "_version");
  out.Put(MemberType::StringArray, MemberType::Primitive, MemberType::Primitive, kInt32, kInt32);
  // The count serves as both `_size` and `_version`.
  out.Put(Record::Reference, kListItemsId, count, count);
  // Written for an empty list too, with length 0, since `_items` refers to it.
  out.PutStringArray(kListItemsId, elements, ListCapacity(count));
  return out.Finish();
}

}  // namespace tessaly::platform::nrbf
