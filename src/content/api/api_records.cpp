/*
 * Converts records to and from JSON with one pair of recursive templates in place of code for each
 * record. `FieldsOf` lists a record's keys with references to its members; `Read` and `Write`
 * choose by type at compile time, and walk that list when they reach a record. `Decode` and
 * `Encode` wrap the record in an optional, so a JSON null and an absent record stand for each
 * other.
 */
#include "content/api/api_records.h"

#include <string_view>
#include <tuple>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/pictures/render_specification.h"

namespace tessaly::content {
namespace {

/// A record's fields in order, each as its key and a reference to it.
#define JSON_FIELDS(Record, ...) \
  auto FieldsOf(Record& record) { return std::tuple{__VA_ARGS__}; }
// The member's own name becomes the key, so renaming a member changes the JSON.
#define FIELD(name) \
  Field<decltype(record.name)> { #name, record.name }

template <class T>
struct Field {
  const char* key;
  T& value;
};

// A member missing from its list is neither read nor written, and nothing reports it. The order
// here is the order of the written keys.
JSON_FIELDS(BannerElementType, FIELD(id), FIELD(link_name), FIELD(type), FIELD(url), FIELD(image),
            FIELD(language_image))
JSON_FIELDS(CategroyElementType, FIELD(id), FIELD(category_uid), FIELD(category_name),
            FIELD(language_category_name))
JSON_FIELDS(LaunchAnswer, FIELD(banner), FIELD(category))
JSON_FIELDS(PictureElementType, FIELD(paint_id), FIELD(size), FIELD(color), FIELD(online_date),
            FIELD(corner_marker), FIELD(unlock_type), FIELD(i512_url), FIELD(category_names),
            FIELD(zip_file_v2))
JSON_FIELDS(LevelListAnswer, FIELD(data))
JSON_FIELDS(MetaFile, FIELD(size), FIELD(axis), FIELD(indices), FIELD(regions))
JSON_FIELDS(HighlightElementType, FIELD(name), FIELD(style), FIELD(color), FIELD(backround),
            FIELD(size), FIELD(scale))
JSON_FIELDS(LocalHighlightData, FIELD(highlight))
JSON_FIELDS(ExplainRadio, FIELD(data), FIELD(type))
JSON_FIELDS(PropsRadio, FIELD(configid), FIELD(imge_term), FIELD(props_type), FIELD(term_count),
            FIELD(props_count), FIELD(term_scope))
JSON_FIELDS(CollectionElementType, FIELD(special_id), FIELD(name), FIELD(description),
            FIELD(thumbnail), FIELD(background_image), FIELD(language_name),
            FIELD(language_description), FIELD(language_thumbnail), FIELD(center), FIELD(language),
            FIELD(sort), FIELD(status), FIELD(explain_radio), FIELD(props_radio))
JSON_FIELDS(NewChannelElementType, FIELD(newlist))
JSON_FIELDS(AchiTaskElementData, FIELD(condition_int), FIELD(reward_int), FIELD(reward_type))
JSON_FIELDS(AchievementElementType, FIELD(type), FIELD(task))
JSON_FIELDS(LevelRewardIamgeAddress, FIELD(data))
JSON_FIELDS(RenderSpecification, FIELD(aspectRatio), FIELD(minScale), FIELD(maxScale),
            FIELD(outlineTextureSize), FIELD(stencilTextureSize), FIELD(thumbnailSaveSize),
            FIELD(wallpaperSaveSize), FIELD(canvasShape))
JSON_FIELDS(Vec2, FIELD(x), FIELD(y))

#undef FIELD
#undef JSON_FIELDS

template <class T, template <class...> class Template>
constexpr bool kIsA = false;
template <class... Args, template <class...> class Template>
constexpr bool kIsA<Template<Args...>, Template> = true;

// The parser stores a whole number without a minus sign as unsigned, so the two forms are tested
// apart: 3000000000 fits `std::int64_t` but not `int`, and -1 takes the second line. Even 1.0 is
// refused, since it is stored as floating point.
template <class T>
bool Fits(const nlohmann::json& number) {
  if (number.is_number_unsigned()) return std::in_range<T>(number.get<std::uint64_t>());
  return number.is_number_integer() && std::in_range<T>(number.get<std::int64_t>());
}

// `key` serves only the error text; the elements of an array are reported under the array's key.
template <class T>
void Read(const nlohmann::json& json, std::string_view key, T& value) {
  const auto expect = [key](bool holds, std::string_view kind) {
    if (!holds) throw DecodeError(fmt::format("\"{}\" is not {}", key, kind));
  };

  if constexpr (kIsA<T, std::optional>) {
    // Null leaves the optional empty. Only optionals allow it: null for a plain `int` reaches the
    // check below and throws.
    if (!json.is_null()) Read(json, key, value.emplace());
  } else if constexpr (kIsA<T, std::vector>) {
    expect(json.is_array(), "an array");
    // Each element gets a slot, so in a vector of optionals [null, {}] gives two entries, the
    // first of them absent.
    for (const auto& element : json) Read(element, key, value.emplace_back());
  } else if constexpr (std::is_same_v<T, std::string>) {
    expect(json.is_string(), "a string");
    json.get_to(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    expect(json.is_number(), "a number");
    json.get_to(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    // An enum is checked as an `int`, so a number that has no enumerator is accepted.
    expect(Fits<std::conditional_t<std::is_enum_v<T>, int, T>>(json), "an integer in range");
    json.get_to(value);
  } else {
    expect(json.is_object(), "an object");
    const auto read = [&json](auto field) {
      const auto found = json.find(field.key);
      if (found != json.end()) Read(*found, field.key, field.value);
    };
    std::apply([&](auto... fields) { (read(fields), ...); }, FieldsOf(value));
  }
}

// Takes a copy, because `FieldsOf` needs a record that is not const. `ordered_json` keeps the keys
// in order of insertion, where plain `json` would sort them.
template <class T>
nlohmann::ordered_json Write(T value) {
  if constexpr (kIsA<T, std::optional>) {
    // An absent value is written as null; its key is not left out.
    return value ? Write(*value) : nullptr;
  } else if constexpr (kIsA<T, std::vector>) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else {
    nlohmann::ordered_json object;
    std::apply([&](auto... fields) { ((object[fields.key] = Write(fields.value)), ...); },
               FieldsOf(value));
    return object;
  }
}

}  // namespace

template <class Record>
std::optional<Record> JsonCodec<Record>::Decode(std::span<const std::uint8_t> json) {
  try {
    std::optional<Record> record;
    Read(nlohmann::json::parse(json.begin(), json.end()), "the document", record);
    return record;
  } catch (const nlohmann::json::exception& malformed) {
    // Replaces the parser's own exceptions, so callers have one type to catch. Empty input ends
    // here too, as it is not valid JSON.
    throw DecodeError(malformed.what());
  }
}

template <class Record>
std::string JsonCodec<Record>::Encode(const std::optional<Record>& record) {
  return Write(record).dump();
}

// `FieldsOf`, `Read` and `Write` are private to this .cpp, so a new record needs both a field list
// above and a line here.
template struct JsonCodec<BannerElementType>;
template struct JsonCodec<CategroyElementType>;
template struct JsonCodec<LaunchAnswer>;
template struct JsonCodec<PictureElementType>;
template struct JsonCodec<LevelListAnswer>;
template struct JsonCodec<MetaFile>;
template struct JsonCodec<HighlightElementType>;
template struct JsonCodec<LocalHighlightData>;
template struct JsonCodec<ExplainRadio>;
template struct JsonCodec<PropsRadio>;
template struct JsonCodec<CollectionElementType>;
template struct JsonCodec<NewChannelElementType>;
template struct JsonCodec<AchiTaskElementData>;
template struct JsonCodec<AchievementElementType>;
template struct JsonCodec<LevelRewardIamgeAddress>;
template struct JsonCodec<RenderSpecification>;

}  // namespace tessaly::content
