#pragma once

#include "gameplay/gestures/game_view_scroll_view_controller.h"
#include "gameplay/rendering/game_view_tiled_outline_renderer.h"
#include "gameplay/rendering/gameplay_saver.h"
#include "gameplay/rendering/picture_region_renderer.h"
#include "gameplay/rendering/single_mesh_number_renderer.h"

namespace tessaly::gameplay {

/// The zoomable picture of the game view.
struct PictureAreaLayout {
  /// What pans and zooms, anchored to the middle of the scroll view.
  Node& content;
  /// The picture's rectangle, named "Picture". Give it its size, and the renderers follow.
  Node& imageRenderer;
  GameViewScrollViewController& scrollViewController;
  PictureRegionRenderer& pictureRegionRenderer;
  GameViewTiledOutlineRenderer& gameViewOutlineRenderer;
  SingleMeshNumberRenderer& numberRenderer;
  GameplaySaver& gameplaySaver;
};

/// Fills `parent`, and takes every touch that no later sibling does. The picture is white paper and
/// is not clipped, so whatever should stay in front of it comes after it.
PictureAreaLayout BuildPictureArea(Node& parent);

}  // namespace tessaly::gameplay
