#pragma once

#include <array>

#include "engine/particles/particle_system.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/text.h"
#include "shell/theme/localize.h"
#include "shell/widgets/animated_number.h"

namespace tessaly::gameplay {

class LevelClearPictureFrame;

/// The picture stands above the counters and the buttons, or beside them in landscape.
struct LevelClearLayout {
  /// A number over its caption.
  struct Counter {
    Node& container;
    shell::AnimatedNumber& number;
    Text& caption;
  };

  CanvasGroup& group;
  /// All that moves in when the screen opens.
  Node& contentContainerRect;
  shell::Localize& title;
  LevelClearPictureFrame& frameNormal;
  LevelClearPictureFrame& frameWallpaper;

  Node& picInfoContainer;
  Counter pictures;
  Counter areas;
  /// It takes the place of the second counter.
  Text& authorText;

  /// These share a place: the first is for a picture that was just finished.
  Node& continueButton;
  Node& doneButton;
  std::array<ParticleSystem*, 2> confetti;
  /// Never on the screen: it is drawn into saved images.
  Node& watermarkStamp;
};

LevelClearLayout BuildLevelClear(Node& root);

}  // namespace tessaly::gameplay
