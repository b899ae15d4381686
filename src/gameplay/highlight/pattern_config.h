#pragma once

#include <string>

#include "engine/render/texture.h"

namespace tessaly::gameplay {

/// The recipe of a highlight pattern.
struct PatternConfig {
  std::string name;
  /// Picks the shape, from 1 to 8. Style 1 is laid out as a chequerboard, style 2 as a grid, and
  /// the others in staggered rows.
  int style = 0;
  /// HTML colours: "#RGB", "#RRGGBB", either with alpha, or a basic name.
  std::string color;
  std::string background;
  /// Of a shape, in percent of its layout's usual size.
  int size = 0;
  /// How often the pattern repeats across a picture.
  int scale = 0;
};

/// Draws one tile. Colours that cannot be read become grey on white.
TexturePtr DrawPattern(const PatternConfig& config);

}  // namespace tessaly::gameplay
