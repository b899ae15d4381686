#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tessaly::economy {

struct PriceLabels {
  Text& text;
  /// Struck through.
  Text& originalText;
};

/// A small pill with a word or two on it.
struct Badge {
  Image& background;
  Text& text;

  /// With nothing to say, it hides.
  void Say(const std::string& words) const;
};

struct HintPackLayout {
  /// Its purchase button is named after `root`: "HintPack1Buy".
  static HintPackLayout Build(Node& root, int tier);

  PriceLabels prices;
  Text& count;
  Badge badge;
};

struct PeriodLayout {
  static PeriodLayout Build(Node& root);

  Image& Frame;
  Image& decor;
  Text& period;
  PriceLabels prices;
  Badge discount;
};

}  // namespace tessaly::economy
