#pragma once

#include "content/pictures/picture_data.h"
#include "gameplay/model/play_model.h"
#include "gameplay/rendering/game_view_texture_manager.h"
#include "gameplay/rendering/picture_region_renderer.h"

namespace tessaly::gameplay {

/// A picture loaded to be drawn anew, away from the game view. Destroying it ends its load.
struct FinishedPicture : Owner {
  /// Leaves the renderer showing the picture's regions, all blank.
  Task<> Load(PlayRecordPtr record, PictureRegionRenderer& renderer, Vec2 rendererSize);

  PlayModel model;
  /// The outline is among them.
  GameViewTextureManager textures;
};

}  // namespace tessaly::gameplay
