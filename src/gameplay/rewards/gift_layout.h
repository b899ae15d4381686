#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/effects/shine.h"

namespace tessaly::gameplay {

/// The parts of the gift popup. Those named "box" are the children of the gift, back to front.
struct GiftLayout {
  static GiftLayout Build(Node& root);

  CanvasGroup& group;
  Image& mask;
  CanvasGroup& gift;
  Image& boxInner;
  Node& boxContent;
  Image& boxBody;
  /// It turns about its left end.
  Image& boxLid;
  Image& boxEffect;
  ParticleSystem& effectParticle;
  Text& title;
  Text& introduction;
  CanvasGroup& watchButton;
  shell::LoopShine& watchButtonEffect;
  Node& continueButton;
  Text& continueText;
};

}  // namespace tessaly::gameplay
