#pragma once

#include "app/settings/function_switch.h"
#include "engine/ui/text.h"
#include "gameplay/highlight/pattern_image.h"
#include "shell/widgets/gallery_view_header_background.h"

namespace tessaly::app {

/// What each switch drives.
struct SwitchWiring {
  FunctionSwitch::SwitchChange autoSwitch, splatter, fillParticles, bucketAnimation, vibration;
};

/// A page of cards with a row for each option. A link has a row only if its address is set.
struct SettingLayout {
  static SettingLayout Build(Node& root, const SwitchWiring& wiring);

  Node& scrollViewContentRect;
  shell::GalleryViewHeaderBackground& headerBackground;
  gameplay::PatternImage& HighlightIamge;
  Text& versionText;
};

}  // namespace tessaly::app
