#pragma once

#include "engine/scene/canvas_group.h"
#include "gameplay/rendering/picture_area_layout.h"

namespace tessaly::shell {
class PaintAnimation;
}

namespace tessaly::gameplay {

class AnimationControllor;
class GameViewUseItemButton;
class GamingParticleManager;
class GamplayProgresser;
class PictureGroupListView;
class RendererSizeMetric;

/// The game view: the picture, and floating over it a toolbar at the top and the palette below.
struct GameViewLayout : PictureAreaLayout {
  static GameViewLayout Build(Node& root);

  /// Lies under the picture. Give it the same size.
  Node& paperShadow;
  RendererSizeMetric& rendererSizeMetric;
  GamingParticleManager& gamingParticleManager;
  CanvasGroup& hudGroup;
  /// Two that look alike and share a place: the second may ask the player to stay.
  Node& backButton;
  Node& tryBackButton;
  GamplayProgresser& progress;
  GameViewUseItemButton& hintButton;
  PictureGroupListView& planItemView;
  shell::PaintAnimation& paintAnimation;
  AnimationControllor& animationControllor;
};

}  // namespace tessaly::gameplay
