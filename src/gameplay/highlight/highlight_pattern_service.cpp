/*
 * Loads the list of highlight patterns, keeps the chosen index in the preferences and draws
 * textures when they are first asked for. Init must run before a pattern is requested: it fills
 * the configs, lets a stored replacement overwrite one of them, and sizes the texture cache to
 * match. Configs and textures share their indices.
 */
#include "gameplay/highlight/highlight_pattern_service.h"

#include <nlohmann/json.hpp>

#include "content/api/api_records.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "frame/events/events.h"
#include "platform/platform.h"

namespace tessaly::gameplay {
namespace {

// These names are the keys of saved data, so a renamed key would no longer find what is stored.
constexpr char kCurrentIndexKey[] = "CURRENT_PATTERN_INDEX";
constexpr char kReplacementIndexKey[] = "HIGHLIGHT_PATTERN_CONFIG_REPLACEMENT_INDEX";
constexpr char kReplacementKey[] = "HIGHLIGHT_PATTERN_CONFIG_REPLACEMENT";

std::vector<PatternConfig> LoadConfigs() {
  const auto data =
      content::JsonCodec<content::LocalHighlightData>::Decode(Assets::Read("HighlightConfig.json"));
  std::vector<PatternConfig> configs;
  for (const auto& element : data.value().highlight.value()) {
    // The names bind by position, so their order must follow the fields of the record. Missing
    // texts become empty, but the element itself has to be present.
    const auto& [name, style, color, background, size, scale] = element.value();
    configs.push_back(
        {name.value_or(""), style, color.value_or(""), background.value_or(""), size, scale});
  }
  return configs;
}

std::optional<PatternConfig> ParseConfig(const std::string& text) {
  // Missing keys take the defaults, so `{}` gives a config of empty texts and zeros. Text that is
  // not JSON, or a value of the wrong type, throws and gives no config.
  try {
    const auto json = nlohmann::json::parse(text);
    return PatternConfig{json.value("name", ""),  json.value("style", 0),
                         json.value("color", ""), json.value("background", ""),
                         json.value("size", 0),   json.value("scale", 0)};
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

// Leaves out the name and scale. Style 2 with colours "red" and "white" and size 12 gives
// "2&red&white&12".
std::string Describe(const PatternConfig& config) {
  return fmt::format("{}&{}&{}&{}", config.style, config.color, config.background, config.size);
}

}  // namespace

void HighlightPatternService::Init() {
  _patternConfigs = LoadConfigs();
  Log::Info("[Highlight]数量：{}", patternCount());
  // Comes after loading, as it overwrites a loaded entry, and before the cache is emptied, so that
  // textures are drawn from the replaced config.
  if (platform::Prefs().HasKey(kReplacementIndexKey)) ApplyReplacement();
  _patternTextures.assign(_patternConfigs.size(), nullptr);

  // A saved index can lie outside the list, for example 9 when only six patterns are loaded; the
  // choice then falls back to the first.
  if (!HasPattern(currentPatternIndex())) SetCurrentPatternIndex(0);
}

void HighlightPatternService::ApplyReplacement() {
  const int index = platform::Prefs().GetInt(kReplacementIndexKey);
  const std::string json = platform::Prefs().GetString(kReplacementKey);
  const std::optional<PatternConfig> config = ParseConfig(json);
  Log::Info("Hightlight Replacement: {}", json);
  Log::Info("Hightlight Replacement Object: {}", config ? Describe(*config) : "");
  Log::Info("Hightlight Replacement Configs: {}", patternCount());
  // A config that failed to parse or an index outside the list leaves the loaded patterns as they
  // are.
  if (config && HasPattern(index)) _patternConfigs[index] = *config;
}

int HighlightPatternService::currentPatternIndex() const {
  return platform::Prefs().GetInt(kCurrentIndexKey);
}

void HighlightPatternService::SetCurrentPatternIndex(int index) {
  // A refused index changes no preference and fires no event.
  if (!HasPattern(index)) return;
  platform::Prefs().SetInt(kCurrentIndexKey, index);
  Fire(SettingItemChanged{.source = "highlight", .action = Describe(currentConfig())});
}

TexturePtr HighlightPatternService::currentPattern() {
  Log::Info("Hightlight Pattern Current Index: {}", currentPatternIndex());
  return GetPattern(currentPatternIndex());
}

TexturePtr HighlightPatternService::GetPattern(int index) {
  if (!HasPattern(index)) return nullptr;
  return _patternTextures[index] ? _patternTextures[index] : GeneratePattern(index);
}

TexturePtr HighlightPatternService::GeneratePattern(int index) {
  Log::Info("Hightlight: {}", index);
  Log::Info("Hightlight tex: {}", _patternTextures.size());
  Log::Info("Hightlight config: {}", _patternConfigs.size());
  // A reference to the cache slot, so the assignment below stores the texture for later calls.
  TexturePtr& texture = _patternTextures.at(index);
  if (!texture) texture = DrawPattern(_patternConfigs[index]);
  return texture;
}

}  // namespace tessaly::gameplay
