#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/text/font.h"

namespace tessaly::images {

/// Provides the font of numbers that are drawn in one call with the sprites around them, on a
/// swatch or the progress bar. The engine's glyph atlas joins any batch, so the font needs no copy
/// in a sprite sheet. What is left to do is to have its digits in that atlas before play begins.
class AtlasFontBuilder : public Component {
 public:
  explicit AtlasFontBuilder(Node& node, std::string_view uvAccessor = Font::kBold)
      : Component(node), _uvAccessor(uvAccessor) {}

  /// The name to give to `Text::SetFont`. The glyphs are prepared at the first call.
  const std::string& atlasFont();

 private:
  std::string _uvAccessor;
  bool _built = false;
};

}  // namespace tessaly::images
