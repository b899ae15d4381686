#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"

namespace tessaly::gameplay {

/// Puts both kinds of watch button in the middle of `slot`, 112 units square. They never show at
/// the same time.
void AddWatchButtons(Node& slot);

/// The parts of the promoted watch button.
struct PromotedButtonLayout {
  static PromotedButtonLayout Build(Node& root);

  CanvasGroup& ButtonStyle1;
  Node& Style1_BackGroundImage;
  Image& Style1_CountDownImage;
  Node& Style1_HintImage;
  Node& Style1_NumberImage;
  Node& Style1_WatchImage;
  ParticleSystem& ParticleLong;
};

}  // namespace tessaly::gameplay
