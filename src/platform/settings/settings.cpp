/*
 * Fills the settings from JSON files, one laid over the other. For each file a table ties dotted
 * keys to members of the settings, a recursive walk joins nested names into such keys, and a
 * visitor checks each value's type before writing it to its member. A problem on the way ends in a
 * `SettingsError`, and as the settings are a local of `Load` until it returns, a caller never sees
 * them half filled.
 */
#include "platform/settings/settings.h"

#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "platform/files/files.h"
#include "platform/net/web_request.h"

namespace tessaly::platform {
namespace {

using Json = nlohmann::ordered_json;
using TextMap = std::map<std::string, std::string>;

/// A text that is empty or a web address.
struct Address {
  std::string* text;
  /// Whether paths get appended to it.
  bool isBase = false;
};
struct ObjectText {
  std::string* text;
};
using Target =
    std::variant<std::string*, Path*, bool*, int*, double*, TextMap*, Address, ObjectText>;

// The pointers lead into `s`, so the table is good only while that object stays where it is. A
// member's type picks the check its value gets, and strings that need more than that are wrapped.
// `Apply` relies on the map being sorted, which puts the keys of one group side by side.
std::map<std::string, Target> TargetsByKey(Settings& s) {
  return {
      {"server", Address{&s.server, true}},
      {"statisticsServer", Address{&s.statisticsServer, true}},
      {"deepLinkServer", Address{&s.deepLinkServer, true}},
      {"packageSalt", &s.packageSalt},
      {"caFile", &s.caFile},
      {"picturesDir", &s.picturesDir},
      {"displayName", &s.displayName},
      {"packageName", &s.packageName},
      {"versionName", &s.versionName},
      {"versionCode", &s.versionCode},
      {"facebookKey", &s.facebookKey},
      {"adjustKey", &s.adjustKey},
      {"ironSourceKey", &s.ironSourceKey},
      {"logEnabled", &s.logEnabled},
      {"adMediation.sdkKey", &s.adMediation.sdkKey},
      {"adMediation.banner", &s.adMediation.banner},
      {"adMediation.interstitial", &s.adMediation.interstitial},
      {"adMediation.rewarded", &s.adMediation.rewarded},
      {"thinkingData.appid", &s.thinkingData.appid},
      {"thinkingData.serverUrl", Address{&s.thinkingData.serverUrl}},
      {"appsFlyer.devKey", &s.appsFlyer.devKey},
      {"appsFlyer.isDebug", &s.appsFlyer.isDebug},
      {"appsFlyer.getConversionData", &s.appsFlyer.getConversionData},
      {"links.privacyPolicy", Address{&s.links.privacyPolicy}},
      {"links.termsOfUse", Address{&s.links.termsOfUse}},
      {"links.support", Address{&s.links.support}},
      {"standIns.remoteConfig", &s.standIns.remoteConfig},
      {"standIns.conversionData", ObjectText{&s.standIns.conversionData}},
      {"standIns.deferredLink", &s.standIns.deferredLink},
      {"standIns.adsAvailable", &s.standIns.adsAvailable},
      {"standIns.adRevenue", &s.standIns.adRevenue},
  };
}

[[noreturn]] void Fail(const Path& file, std::string_view problem) {
  throw SettingsError(fmt::format("Settings file {}: {}", file.string(), problem));
}

/// One value of one file, on its way into a target of the right type.
struct Assignment {
  void operator()(std::string* target) const {
    *target = As<std::string>(value.is_string(), "text");
  }
  void operator()(bool* target) const { *target = As<bool>(value.is_boolean(), "true or false"); }
  void operator()(double* target) const { *target = As<double>(value.is_number(), "a number"); }

  // The library counts neither -1 nor 1.0 as unsigned, so both are refused. The bound is checked
  // in 64 bits, before narrowing: 2147483648 fails here instead of wrapping to a negative number.
  void operator()(int* target) const {
    *target = As<int>(value.is_number_unsigned() && value.get<std::uint64_t>() <= INT32_MAX,
                      "a whole number from 0 to 2147483647");
  }

  // An empty path must stay empty, as joining it would name the file's own folder. An absolute one
  // replaces the folder in the join and so stands as written.
  void operator()(Path* target) const {
    const auto path = As<std::string>(value.is_string(), "a path");
    *target = path.empty() ? Path() : std::filesystem::absolute(file.parent_path() / path);
  }

  // Adds to what is there: an overlay that names one entry replaces that one and keeps the others.
  // A number 5 is stored as "5".
  void operator()(TextMap* target) const {
    Require(value.is_object(), "an object");
    for (const auto& [name, entry] : value.items()) {
      (*target)[name] = entry.is_string() ? entry.get<std::string>() : entry.dump();
    }
  }

  // Empty passes, so an overlay can clear an address. Only a base loses its slashes, however many
  // end it, so that a path beginning with one can follow.
  void operator()(Address target) const {
    auto address = As<std::string>(value.is_string(), "text");
    Require(address.empty() || IsWebAddress(address), "an http or https address");
    while (target.isBase && address.ends_with('/')) address.pop_back();
    *target.text = std::move(address);
  }

  // Unlike a map of texts, the object replaces the earlier one whole.
  void operator()(ObjectText target) const {
    Require(value.is_object(), "an object");
    *target.text = value.dump();
  }

  // The check comes first because `get` on a wrong type throws the library's own exception, which
  // nothing here turns into a `SettingsError`.
  template <class T>
  T As(bool fits, std::string_view expected) const {
    Require(fits, expected);
    return value.get<T>();
  }

  void Require(bool fits, std::string_view expected) const {
    if (!fits) Fail(file, fmt::format("\"{}\" must be {}", key, expected));
  }

  const Path& file;
  const std::string& key;
  const Json& value;
};

// The `SettingsError` that `Fail` throws inside the block matches none of the handlers and passes
// through unchanged.
Json Parse(const Path& file) {
  try {
    const auto text = ReadTextFile(file);
    if (!text) Fail(file, "there is no such file");
    Json json = Json::parse(*text);
    if (!json.is_object()) Fail(file, "it must hold a JSON object");
    return json;
  } catch (const FileError& error) {
    throw SettingsError(error.what());
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the file, which may hold secrets.
    Fail(file, fmt::format("it is not valid JSON at byte {}", error.byte));
  } catch (const Json::out_of_range&) {
    // A literal such as 1e999, which no double can hold, ends here.
    Fail(file, "a number in it is too large");
  }
}

// For {"links": {"support": ...}}, "links" is no target, but the first key not below "links." is
// "links.privacyPolicy", so the walk goes one level down and finds "links.support". The dot keeps
// "link" from passing as the start of "links".
void Apply(const Path& file, const Json& group, const std::string& prefix,
           const std::map<std::string, Target>& targets) {
  for (const auto& [name, value] : group.items()) {
    const std::string key = prefix + name;
    const Assignment assignment{file, key, value};
    const auto firstInside = targets.lower_bound(key + '.');
    // An exact match comes before descending, so that the object for "standIns.remoteConfig" is
    // taken as one value and its names are not looked up as settings.
    if (const auto target = targets.find(key); target != targets.end()) {
      std::visit(assignment, target->second);
    } else if (firstInside != targets.end() && firstInside->first.starts_with(key + '.')) {
      assignment.Require(value.is_object(), "an object");
      Apply(file, value, key + '.', targets);
    } else {
      // Dumping the key as JSON escapes line breaks in it, which keeps the message on one line.
      Fail(file, fmt::format("unknown key {}", Json(key).dump()));
    }
  }
}

void LayOver(Settings& settings, const Path& file) {
  Apply(file, Parse(file), "", TargetsByKey(settings));
  // With an error code to fill, the check does not throw: a path that cannot be examined counts as
  // no file.
  std::error_code unreadable;
  if (!settings.caFile.empty() && !std::filesystem::is_regular_file(settings.caFile, unreadable)) {
    Fail(file, "\"caFile\" names no file");
  }
}

}  // namespace

// The order decides who wins: the overlay's keys replace those of the asset, and a member named by
// neither keeps its initial value.
Settings Settings::Load(const std::optional<Path>& overlay) {
  Settings settings;
  LayOver(settings, Assets::Path("settings.json"));
  if (overlay) LayOver(settings, *overlay);
  return settings;
}

}  // namespace tessaly::platform
