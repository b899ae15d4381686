#pragma once

#include <string_view>

#include "engine/particles/particle_system.h"
#include "engine/scene/canvas_group.h"
#include "shell/mesh/vertices_accessible.h"

namespace tessaly::gameplay {

class ClickParticleControllor;
class PictureGroupListView;

/// Puts the palette along the bottom of `parent`.
PictureGroupListView& AddPalette(Node& parent);

/// What the palette moves and switches around its own node, which is the scrolling strip.
struct PaletteLayout {
  /// The strip with the tray that it lies on.
  Node& bar;
  CanvasGroup& raycaster;
  Node& bucketFillAnimation;
};

/// The pieces of a swatch. The graphics are templates for its one mesh.
struct SwatchLayout {
  static SwatchLayout Build(Node& root, int number, std::string_view font);

  shell::VerticesAccessibleImage& background;
  shell::VerticesAccessibleImage& progresser;
  shell::VerticesAccessibleImage& colorPalette;
  shell::VerticesAccessibleText& text;
  /// Holds the burst, and keeps it at its size while the swatch shrinks away.
  Node& burstHolder;
  ClickParticleControllor& particleControllor;
};

}  // namespace tessaly::gameplay
