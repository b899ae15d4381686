/*
 * Gathers the texts of one language from its JSON files into a single map as the object is built,
 * and looks terms up in it after that.
 */
#include "platform/text/localization.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/text/font.h"
#include "platform/formats/format_error.h"

namespace tessaly::platform {

const Localization& Localization::Get() { return PerRun<Localization>(); }

Localization::Localization() {
  for (const std::string& asset : Assets::List("texts/" + _languageCode)) {
    if (asset.ends_with(".json")) Merge(asset);
  }
}

std::string Localization::Translate(std::string_view term) const {
  if (const auto text = _texts.find(term); text != _texts.end()) return text->second;
  Log::Warning("No text for the term \"{}\"", term);
  return std::string(term);
}

std::string_view Localization::FontName(std::string_view secondaryTerm) const {
  return secondaryTerm == kFontBold ? Font::kBold : Font::kMedium;
}

void Localization::Merge(const std::string& asset) {
  // With exceptions off, malformed JSON comes back as a discarded value, which is no object
  // either, so one check covers both.
  const auto texts = nlohmann::json::parse(Assets::ReadText(asset), nullptr, false);
  if (!texts.is_object()) throw FormatError(asset + " is not a JSON object");
  for (const auto& [term, value] : texts.items()) {
    const auto* text = value.get_ptr<const std::string*>();
    if (!text) throw FormatError(fmt::format("{}: \"{}\" is not a text", asset, term));
    // An existing text is left in place and returned for comparison; a new one equals itself. The
    // same text twice passes, a different one throws, so the order of the files cannot change the
    // result.
    if (_texts.try_emplace(term, *text).first->second != *text) {
      throw FormatError(fmt::format("{}: \"{}\" has another text elsewhere", asset, term));
    }
  }
}

}  // namespace tessaly::platform
