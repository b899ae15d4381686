#pragma once

#include "shell/widgets/gallery_view_header_background.h"

namespace tessaly::economy {

struct AchievementLayout {
  static AchievementLayout Build(Node& root);

  Node& scrollViewContent;
  shell::GalleryViewHeaderBackground& headerBackground;
  /// The popup gives it its behaviour.
  Node& closeButton;
};

}  // namespace tessaly::economy
