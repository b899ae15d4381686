#pragma once

#include "gameplay/flow/game_view_layout.h"
#include "gameplay/flow/open_picture.h"
#include "gameplay/rendering/game_view_texture_manager.h"

namespace tessaly::gameplay {

/// Brings a picture into the game view as the player left it, and takes it out again.
class PictureLoader : public Owner {
 public:
  PictureLoader(OpenPicture& picture, const GameViewLayout& view)
      : _picture(picture), _view(view) {}

  /// Fetches the record, builds the model and the renderers, and replays the saved fills. It
  /// writes nothing. A fault of the images is an `InitializeException`.
  Task<> Load();
  /// Empties the renderers, however far the load has come.
  void Unload();

 private:
  Task<> BuildPlayRecord();
  void FitToView();
  Task<> BuildModel();
  Task<> InitImageRenderer();
  Task<> InitRenderers();
  void RestoreFills();
  Task<> RedrawFills();

  OpenPicture& _picture;
  const GameViewLayout& _view;
  GameViewTextureManager _textureManager;
};

}  // namespace tessaly::gameplay
