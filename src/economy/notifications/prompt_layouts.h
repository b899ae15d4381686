#pragma once

// The cards of the prompts. Each dims the screen by itself, so that the popup around them blocks
// nothing while none shows. Their buttons bubble a `CloseEvent`.

#include <array>

#include "engine/scene/canvas_group.h"
#include "shell/theme/builders.h"

namespace tessaly::economy {

struct UrgeLayout {
  Text& Text_Tips;
  Image& ring;
  Text& percent;
};

UrgeLayout BuildUrgePrompt(Node& root);

void BuildRestartPrompt(Node& root);

struct RatingLayout {
  static constexpr int kStars = 5;

  CanvasGroup& Rating;
  /// The golden stars, from the left. Each lies over a pale one that is always there.
  std::array<Node*, kStars> stars;
};

RatingLayout BuildRatingPrompt(Node& root);

}  // namespace tessaly::economy
