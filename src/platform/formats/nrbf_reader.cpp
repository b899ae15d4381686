/*
 * Parses a stream of records into a table of objects by id, then picks one collection's elements
 * out of that table. The whole stream is parsed first, because a reference may name an object that
 * comes later; ids are looked up, and the kind of their object checked, only afterwards. Texts in
 * the table are views into the caller's bytes, and are copied into strings as the result is built.
 * So the bytes must outlive the table, but not the result.
 */
#include <map>
#include <optional>
#include <unordered_map>

#include <fmt/core.h>

#include "platform/formats/nrbf.h"
#include "platform/formats/nrbf_records.h"

namespace tessaly::platform::nrbf {
namespace {

// Values are read recursively, so this bounds the call stack whatever the bytes say. Depths 0 to 7
// are accepted.
constexpr int kMaxNesting = 8;
/// A small file can name one long string a great many times.
constexpr std::size_t kMaxTextBytes = 64 << 20;

void Require(bool condition, std::string_view problem) {
  if (!condition) throw FormatError(fmt::format("Not a stored collection: {}", problem));
}

/// Takes values from the front of the bytes, and throws rather than pass their end.
class Cursor {
 public:
  explicit Cursor(ByteView bytes) : _rest(bytes) {}

  std::uint8_t Byte() { return Take(1)[0]; }
  Record NextRecord() { return static_cast<Record>(Byte()); }

  // Lowest byte first: 2c 01 00 00 is 300. The value is put together unsigned, so that a shift
  // into the top bit is well defined.
  std::int32_t Int() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
  }

  std::int32_t Count() {
    const std::int32_t count = Int();
    Require(count >= 0, "a count is negative");
    return count;
  }

  /// Its length comes first, seven bits to a byte.
  std::string_view Text() {
    std::size_t length = 0;
    // The high bit of a byte says that another follows. Length 300 comes as ac 02: 0x2c is 44, and
    // 2 << 7 adds 256. Shifts run 0, 7, 14, 21, 28, so a sixth byte is refused.
    for (int shift = 0;; shift += 7) {
      Require(shift < 32, "a length never ends");
      const std::uint8_t byte = Byte();
      length |= std::size_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return AsText(Take(length));
    }
  }

 private:
  ByteView Take(std::size_t count) {
    // The other reads come through here, so this one check keeps them within the bytes. A false
    // length fails before anything is sliced.
    Require(count <= _rest.size(), "it is cut short");
    const ByteView taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
  }

  ByteView _rest;
};

using Id = std::int32_t;

// One shape serves each kind of record, and `kind` tells which of the fields below were filled.
struct Object {
  Record kind = Record::Null;
  /// A string's value or a class's name.
  std::string_view text;
  /// A number or an object's id, by name. Nulls are absent, here and in `slots`.
  std::map<std::string_view, std::int32_t> members;
  // Slots that an array claims, nulls included; `slots` holds only the others, as index and string
  // id, in rising order of index.
  std::int32_t length = 0;
  std::vector<std::pair<std::int32_t, Id>> slots;
  std::vector<std::int32_t> numbers;
};

/// Every object of a stream by its id. It only grows as bytes are consumed, never by what a count
/// claims, and its texts point into those bytes.
class Graph {
 public:
  explicit Graph(ByteView bytes) : _in(bytes) {
    Require(_in.NextRecord() == Record::Header, "it has no header");
    _root = _in.Int();
    _in.Int();
    Require(_in.Int() == 1 && _in.Int() == 0, "its version is unknown");
    // Top-level objects are entered in the table as they come. Without an end record the loop runs
    // out of bytes and throws; whatever follows the end record is not read.
    for (Record record; (record = NextRecord()) != Record::End;) ReadValue(record, 0);
  }

  // The name is compared only up to the comma after the element type, so the library version
  // behind it makes no difference. A string keeps its value in the same field as a class its name,
  // hence the check that the root is not a string that merely spells the name.
  const Object& Root(std::string_view collection, std::string_view element) const {
    const auto root = _objects.find(_root);
    Require(root != _objects.end() &&
                root->second.text.starts_with(fmt::format("{}`1[[{},", collection, element)) &&
                root->second.kind != Record::String,
            "it holds another type");
    return root->second;
  }

  // Checking the kind here lets callers rely on the fields that belong to it.
  const Object& At(Id id, Record kind) const {
    const auto object = _objects.find(id);
    Require(object != _objects.end() && object->second.kind == kind, "a reference leads astray");
    return object->second;
  }

  std::vector<std::string> Strings(const Object& array, std::int32_t count) const {
    Require(count >= 0 && count <= array.length, "its size does not fit its array");
    std::vector<std::string> strings;
    std::size_t textBytes = 0;
    for (const auto& [index, id] : array.slots) {
      // Slots are in order of index, so the first one past `count` ends the search. A list of 3 in
      // an array of 4 stops before index 3. Nulls have no slot, so the result can be shorter than
      // `count`.
      if (index >= count) break;
      textBytes += strings.emplace_back(At(id, Record::String).text).size();
      Require(textBytes <= kMaxTextBytes, "it is too large");
    }
    return strings;
  }

 private:
  /// Libraries may be declared before any record, and which ones are makes no difference.
  Record NextRecord() {
    Record record = _in.NextRecord();
    for (; record == Record::Library; record = _in.NextRecord()) {
      _in.Int();
      _in.Text();
    }
    return record;
  }

  // Gives the id both for an object written in place and for a reference to one, so that callers
  // need not tell them apart, and nothing for a null. A reference is not looked up yet, since its
  // object may still be to come.
  std::optional<Id> ReadValue(Record record, int depth) {
    Require(depth < kMaxNesting, "it is nested too deeply");
    if (record == Record::Null) return std::nullopt;
    const Id id = _in.Int();
    if (record == Record::Reference) return id;

    Object object{.kind = record};
    switch (record) {
      case Record::String:
        object.text = _in.Text();
        break;
      case Record::Class:
      case Record::SystemClass:
        ReadClass(object, depth);
        break;
      case Record::StringArray:
        ReadStringArray(object, depth);
        break;
      case Record::PrimitiveArray:
        ReadIntArray(object);
        break;
      default:
        Require(false, "it has a record of another kind");
    }
    // Nested objects have been read by now, so they enter the table before the one that contains
    // them.
    Require(_objects.emplace(id, std::move(object)).second, "two objects share an id");
    return id;
  }

  // A class is laid out in columns: the names of its members, then their types, then the details
  // of those types, then the library, then the values. Each column needs its own pass, in this
  // order.
  void ReadClass(Object& object, int depth) {
    object.text = _in.Text();
    std::vector<std::pair<std::string_view, MemberType>> members;
    for (auto left = _in.Count(); left > 0; --left) members.emplace_back(_in.Text(), MemberType{});
    for (auto& [name, type] : members) type = static_cast<MemberType>(_in.Byte());
    for (const auto& [name, type] : members) SkipTypeDetails(type);
    if (object.kind == Record::Class) _in.Int();  // Its library.

    for (const auto& [name, type] : members) {
      // A primitive stands bare, without a record byte; its type was already checked to be a
      // 32-bit integer. Any other member begins with a record, and one that is null stays out of
      // `members`.
      const auto value = type == MemberType::Primitive ? std::optional(_in.Int())
                                                       : ReadValue(NextRecord(), depth + 1);
      if (value) object.members[name] = *value;
    }
  }

  // Consumes what each type adds to the description, or the values after it would be read from the
  // wrong place. A string array adds nothing.
  void SkipTypeDetails(MemberType type) {
    if (type == MemberType::Primitive || type == MemberType::PrimitiveArray) RequireInt32();
    if (type == MemberType::SystemClass || type == MemberType::Class) _in.Text();
    if (type == MemberType::Class) _in.Int();
  }

  void ReadStringArray(Object& array, int depth) {
    array.length = _in.Count();
    for (std::int32_t index = 0; index < array.length;) {
      const Record record = NextRecord();
      // How many slots this record covers: one for a string, a reference or a single null, more
      // for a run of nulls. In an array of 8, three strings and a run of 5 end at index 8.
      std::int32_t filled = 1;
      if (record == Record::FewNulls || record == Record::ManyNulls) {
        filled = record == Record::FewNulls ? _in.Byte() : _in.Count();
      } else if (const auto id = ReadValue(record, depth + 1)) {
        array.slots.emplace_back(index, *id);
      }
      // Compared with the room left, because `index + filled` could overflow. A run of zero does
      // not advance the index, but it has consumed bytes, so the loop still ends.
      Require(filled <= array.length - index, "an array overflows");
      index += filled;
    }
  }

  void ReadIntArray(Object& array) {
    array.length = _in.Count();
    RequireInt32();
    // Nothing is reserved from the claimed length: each number costs four bytes of input, so a
    // false length runs out of bytes first.
    for (auto left = array.length; left > 0; --left) array.numbers.push_back(_in.Int());
  }

  void RequireInt32() { Require(_in.Byte() == kInt32, "it has numbers of another type"); }

  Cursor _in;
  Id _root = 0;
  std::unordered_map<Id, Object> _objects;
};

// Returns a number or an object's id alike; the caller must know which the member holds. A null
// member counts as missing.
std::int32_t Member(const Object& object, std::string_view name) {
  const auto member = object.members.find(name);
  Require(member != object.members.end(), "a member is missing");
  return member->second;
}

/// A set that has never held anything is stored without an array.
bool NeverFilled(const Object& set) { return Member(set, "Capacity") == 0; }

}  // namespace

std::vector<std::string> ReadStringSet(ByteView bytes) {
  const Graph graph(bytes);
  const Object& set = graph.Root(kSetClass, kStringType);
  // Must come before the lookup of `Elements`, which such a set does not have and which would
  // throw.
  if (NeverFilled(set)) return {};
  const Object& elements = graph.At(Member(set, "Elements"), Record::StringArray);
  return graph.Strings(elements, elements.length);
}

std::vector<std::int32_t> ReadIntSet(ByteView bytes) {
  const Graph graph(bytes);
  const Object& set = graph.Root(kSetClass, kIntType);
  if (NeverFilled(set)) return {};
  return graph.At(Member(set, "Elements"), Record::PrimitiveArray).numbers;
}

std::vector<std::string> ReadStringList(ByteView bytes) {
  const Graph graph(bytes);
  const Object& list = graph.Root(kListClass, kStringType);
  // The array may have spare slots at its end, so `_size`, not the array's length, says how many
  // belong to the list.
  return graph.Strings(graph.At(Member(list, "_items"), Record::StringArray),
                       Member(list, "_size"));
}

}  // namespace tessaly::platform::nrbf
