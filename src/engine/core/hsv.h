#pragma once

#include "engine/core/math.h"

namespace tessaly::inline engine {

/// A colour by hue, saturation and value, each 0..1. Greys have hue 0.
struct Hsv {
  float h = 0, s = 0, v = 0;

  static Hsv Of(Color color);
  /// Opaque. The hue wraps around.
  Color ToColor() const;
};

}  // namespace tessaly::inline engine
