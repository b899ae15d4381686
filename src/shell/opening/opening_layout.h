#pragma once

#include "engine/scene/canvas_group.h"

namespace tessaly::shell {

/// The logo and the name between waves. It is up before the canvas has been fitted to the screen,
/// so it keeps its own size, whatever the canvas's scale is.
struct OpeningLayout {
  CanvasGroup& group;

  static OpeningLayout Build(Node& root);
};

}  // namespace tessaly::shell
