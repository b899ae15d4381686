#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "shell/effects/waves_ui.h"

namespace tessaly::gameplay {

struct FinishAnimationLayout {
  /// Two sheets that rise from the bottom until they cover the screen.
  Node& background_1;
  Node& background_2;
  /// The ground that stays: its lower part and its upper part.
  Node& background_3;
  Node& background_4;
  /// A ribbon in the colour of the second sheet. It takes over from that, and then shrinks.
  Node& background_5;
  /// The ribbon's edges.
  shell::WavesUI& wavesTop;
  shell::WavesUI& wavesDown;

  ParticleSystem& backgroundParticleController;
  /// The trail of the rising sheets.
  ParticleSystem& particleController;
  ParticleSystem& burstParticleController;
  Text& textRenderer;
};

FinishAnimationLayout BuildFinishAnimation(Node& root);

}  // namespace tessaly::gameplay
