#pragma once

#include <array>

#include "engine/scene/canvas_group.h"
#include "engine/ui/text.h"
#include "shell/loading/thumbnail_frame.h"
#include "shell/theme/localize.h"

namespace tessaly::shell {

/// The picture on a card between waves, above a bar and a percentage.
struct LoadingLayout {
  struct WaveLayer {
    CanvasGroup& group;
    /// Its anchored position at rest.
    Vec2 targetPos;
    /// How long it holds back its fade-in.
    float fadeDelay = 0;
  };

  Image& background;
  std::array<WaveLayer, 4> waves;
  CanvasGroup& container;
  ThumbnailFrame& image;
  Node& brush;
  Text& text;

  static constexpr Vec2 BarSize(float percent) { return {percent * 410 / 100 + 20, 10}; }

  static LoadingLayout Build(Node& root);
};

/// A dialog with the picture that failed to load, and the choice to try again or give up.
struct LoadingFailedLayout {
  CanvasGroup& group;
  ThumbnailFrame& image;
  /// The badge on the picture, and the words below the title, which say what went wrong.
  Text& icon;
  Localize& message;
  Node& retry;
  Node& cancel;

  static LoadingFailedLayout Build(Node& root);
};

}  // namespace tessaly::shell
