#pragma once

#include "engine/ui/image.h"
#include "gameplay/highlight/pattern_image.h"
#include "shell/widgets/scroll_rect_adapter.h"

namespace tessaly::gameplay {

using HighlightScrollView = shell::ScrollRectAdapter;

/// A dialog with a little picture that wears the pattern, above a sideways row of choices.
struct HighlightLayout {
  static HighlightLayout Build(Node& root);

  PatternImage& previewImage;
  Node& scrollViewContent;
};

struct HighlightOptionLayout {
  static HighlightOptionLayout Build(Node& root);

  Image& background;
  PatternImage& myImage;
  Node& selected;
};

}  // namespace tessaly::gameplay
