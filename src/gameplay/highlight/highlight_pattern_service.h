#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "frame/services/game_service_base.h"
#include "gameplay/highlight/pattern_config.h"

namespace tessaly::gameplay {

/// Keeps the patterns that mark the unfilled regions of the selected colour, and the player's
/// choice among them. A pattern is a small repeating texture, drawn when it is first asked for.
class HighlightPatternService final : public GameServiceBase {
 public:
  using PatternConfig = gameplay::PatternConfig;

  /// Loads the patterns. There are none before that, so users wait for the end of start-up.
  void Init();

  int patternCount() const { return static_cast<int>(_patternConfigs.size()); }

  int currentPatternIndex() const;
  /// Stores and announces the choice. An index without a pattern is ignored.
  void SetCurrentPatternIndex(int index);
  const PatternConfig& currentConfig() const { return _patternConfigs.at(currentPatternIndex()); }
  TexturePtr currentPattern();

  /// Null for an index without a pattern.
  TexturePtr GetPattern(int index);
  /// The same, but it throws std::out_of_range.
  TexturePtr GeneratePattern(int index);

 private:
  bool HasPattern(int index) const { return index >= 0 && index < patternCount(); }
  void ApplyReplacement();

  std::vector<PatternConfig> _patternConfigs;
  std::vector<TexturePtr> _patternTextures;
};

}  // namespace tessaly::gameplay
