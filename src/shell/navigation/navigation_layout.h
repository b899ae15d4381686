#pragma once

#include <string>

#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/fitting/fitters.h"
#include "shell/theme/localize.h"
#include "shell/widgets/simple_visiblity_toggler.h"

namespace tessaly::shell {

/// An icon over the page's name, on a pale pill that shows while the page is the current one.
struct NavigationButtonLayout {
  Node& scaleContainer;
  Image& selectedBackground;
  Text& icon;
  Text& viewName;
  Localize& localizationConfig;
  SimpleVisiblityToggler& reddot;

  static NavigationButtonLayout Build(Node& root, std::string icon, std::string term);
};

/// A white bar that floats above the bottom of the safe area, with a button for each page.
struct NavigationLayout {
  SafeAreaFitter& safeArea;
  Node& backgroundRect;
  Node& buttonlayerRect;
  Node& shopButtonSlot;
  CanvasGroup& favouriteAnimationGroup;
  RawImage& favouriteThumbnailImage;

  static NavigationLayout Build(Node& root);
};

}  // namespace tessaly::shell
