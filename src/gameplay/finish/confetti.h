#pragma once

#include "engine/particles/particle_system.h"
#include "shell/theme/theme.h"

namespace tessaly::gameplay {

/// Scraps of coloured paper that tumble and sink. The caller says how many fly where, and how fast.
inline ParticleSettings ConfettiSettings() {
  return {
      .lifetime = {1.8f, 3.2f},
      .size = {11, 22},
      .rotation = {0, 90},
      .spin = {-360, 360},
      .startColor = Gradient::Fixed({{0.2f, theme::kAccentDeep},
                                     {0.4f, theme::kGold},
                                     {0.6f, theme::kMint},
                                     {0.8f, theme::kSky},
                                     {1.0f, theme::kLilac}}),
      .randomColor = true,
      .gravity = {0, -700},
      .drag = 2.4f,
  };
}

}  // namespace tessaly::gameplay
