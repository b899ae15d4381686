#pragma once

#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/effects/circle_text.h"

namespace tessaly::shell {

/// A dark pill above the navigation bar, as wide as its message. Touches pass through it.
struct ToastLayout {
  CanvasGroup& group;
  Node& contentRect;
  Image& typeIcon;
  Text& uiText;

  static ToastLayout Build(Node& root);
};

/// A layer over the whole screen, with a drop of paint that bounces on a line of text.
struct TouchMaskLayout {
  Image& mask;
  Text& label;
  CircleText& textModifier;
  Image& loadingImage;

  static TouchMaskLayout Build(Node& root);
};

}  // namespace tessaly::shell
