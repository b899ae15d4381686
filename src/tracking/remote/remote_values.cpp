/*
 * Turns the text that the remote configuration service holds under a key into a string, an integer
 * or one of the `Remote_` records. The integer and record readers both fetch their text through
 * the string reader, so a key without a value fails in the same way for all three. A record is
 * parsed as a JSON object and given to the `ReadMembers` overload for its type, which fills it
 * member by member through `Read`. Whatever goes wrong while a record is read comes out as one
 * std::runtime_error that names the key.
 */
#include "tracking/remote/remote_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "frame/config/remote_records.h"
#include "frame/util/parsing.h"
#include "platform/services/outside_services.h"

namespace tessaly::tracking {
namespace {

using Json = nlohmann::json;

// The record's own default is passed as the fallback, so an absent member changes nothing. One
// that is present but not a string, null included, makes the library throw.
void Read(const Json& json, const char* name, std::string& member) {
  member = json.value(name, member);
}

/// The library alone would take true, 1.5 and 1e30 for integers too.
void Read(const Json& json, const char* name, int& member) {
  // Only an absent member keeps its default. A null is present, so it goes on to the type check
  // and throws.
  if (!json.contains(name)) return;
  if (!json[name].is_number_integer()) throw std::invalid_argument(name);
  // A plain conversion would silently narrow a number that does not fit an int. Here an empty
  // result makes value() throw, and `RemoteConfig_ParseJson` turns that into its own error.
  member = ParseNumber<int>(json[name].dump()).value();
}

void ReadMembers(const Json& json, Remote_ScoringGuide& record) {
  Read(json, "open", record.open);
  Read(json, "first_way", record.first_way);
  Read(json, "first_time", record.first_time);
  Read(json, "less5", record.less5);
  Read(json, "next_way", record.next_way);
  Read(json, "next_time", record.next_time);
}

void ReadMembers(const Json& json, Remote_FinishCount& record) {
  Read(json, "open", record.open);
  Read(json, "way", record.way);
  Read(json, "location", record.location);
}

void ReadMembers(const Json& json, Remote_ColoringEffect& record) {
  Read(json, "open", record.open);
  Read(json, "color_open", record.color_open);
  Read(json, "brush_open", record.brush_open);
  Read(json, "shock_open", record.shock_open);
}

void ReadMembers(const Json& json, Remote_DoubleHintState& record) {
  Read(json, "way", record.way);
  Read(json, "wait_time", record.wait_time);
  Read(json, "show_time", record.show_time);
  Read(json, "limit_time", record.limit_time);
  Read(json, "pattern", record.pattern);
}

void ReadMembers(const Json& json, Remote_IAPGuide& record) {
  // The names must match the JSON letter for letter, odd spellings included. An unknown name is no
  // error, so a changed one would silently leave the default in place.
  Read(json, "premuim_open", record.premuim_open);
  Read(json, "beginner_open", record.beginner_open);
  Read(json, "premuim_first_time", record.premuim_first_time);
  Read(json, "beginner_first_time", record.beginner_first_time);
  Read(json, "premuim_next_day", record.premuim_next_day);
  Read(json, "beginner_next_day", record.beginner_next_day);
  Read(json, "premuim_next_time", record.premuim_next_time);
  Read(json, "beginner_next_time", record.beginner_next_time);
}

void ReadMembers(const Json& json, Remote_GiftShow& record) {
  Read(json, "open", record.open);
  Read(json, "region", record.region);
  Read(json, "rate", record.rate);
  Read(json, "first_pics", record.first_pics);
}

void ReadMembers(const Json& json, Remote_IAPIconShow& record) {
  Read(json, "open", record.open);
  Read(json, "page", record.page);
}

void ReadMembers(const Json& json, Remote_RetainShow& record) {
  Read(json, "open", record.open);
  Read(json, "rate", record.rate);
}

void ReadMembers(const Json& json, Remote_DefaultHighlight& record) {
  Read(json, "pattern", record.pattern);
  Read(json, "color", record.color);
  Read(json, "backcolor", record.backcolor);
  Read(json, "size", record.size);
  Read(json, "scale", record.scale);
  Read(json, "style", record.style);
}

void ReadMembers(const Json& json, Remote_WhichTestPlace& record) {
  Read(json, "testplace1", record.testplace1);
  Read(json, "testplace2", record.testplace2);
}

}  // namespace

template <>
std::string RemoteConfig_GetValue<std::string>(const std::string& configKey) {
  const auto text = platform::OutsideServices::Get().remoteConfig->GetValue(configKey);
  if (!text) throw std::runtime_error("[Firebase] config key " + configKey + " is not valid !!");
  return *text;
}

template <>
int RemoteConfig_GetValue<int>(const std::string& configKey) {
  // Goes through the string reader, so a missing key has already thrown there and only a text that
  // is no int reaches the check below.
  const std::optional<int> number = ParseNumber<int>(RemoteConfig_GetValue<std::string>(configKey));
  if (!number) {
    throw std::runtime_error("[Firebase] config " + configKey + " value type mismatched !!");
  }
  return *number;
}

template <class T>
T RemoteConfig_ParseJson(const std::string& configKey) {
  // Stays outside the try, so that a missing key keeps its own message and is not reported as a
  // failed parse.
  const std::string text = RemoteConfig_GetValue<std::string>(configKey);
  try {
    const Json json = Json::parse(text);
    // Valid JSON need not be an object: `5` and `[]` parse too. Without this check a record made
    // of integers alone would keep all its defaults, because contains() is false for anything but
    // an object.
    if (!json.is_object()) throw std::invalid_argument(configKey);
    // Begins with the defaults. If a member throws midway, the record is dropped, so callers never
    // get a half-read one.
    T record;
    ReadMembers(json, record);
    return record;
  } catch (const std::exception&) {
    throw std::runtime_error(
        fmt::format("[Firebase] parse config {0} value '{1}' to type {2} failed !!", configKey,
                    text, ClassName(typeid(T))));
  }
}

// The template's body is in this source file, so other files can link only to the record types
// instantiated here. A new record needs a line here and a `ReadMembers` overload above.
template Remote_ScoringGuide RemoteConfig_ParseJson(const std::string&);
template Remote_FinishCount RemoteConfig_ParseJson(const std::string&);
template Remote_ColoringEffect RemoteConfig_ParseJson(const std::string&);
template Remote_DoubleHintState RemoteConfig_ParseJson(const std::string&);
template Remote_IAPGuide RemoteConfig_ParseJson(const std::string&);
template Remote_GiftShow RemoteConfig_ParseJson(const std::string&);
template Remote_IAPIconShow RemoteConfig_ParseJson(const std::string&);
template Remote_RetainShow RemoteConfig_ParseJson(const std::string&);
template Remote_DefaultHighlight RemoteConfig_ParseJson(const std::string&);
template Remote_WhichTestPlace RemoteConfig_ParseJson(const std::string&);

}  // namespace tessaly::tracking
