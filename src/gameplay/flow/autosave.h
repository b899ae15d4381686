#pragma once

#include "gameplay/flow/game_view_layout.h"
#include "gameplay/flow/open_picture.h"
#include "shell/root/root_messages.h"

namespace tessaly::gameplay {

/// Sees to it that no work on the open picture is lost: it saves the record every second, a
/// thumbnail now and then, and both at once when the game is paused or quits. It also counts the
/// play time. A save that fails is logged, never thrown, and the next one makes up for it.
class Autosave : public Owner {
 public:
  Autosave(OpenPicture& picture, const GameViewLayout& view) : _picture(picture), _view(view) {}

  /// Saves the record and sets the timers going. The picture must be fully loaded.
  Task<> Start();
  /// Stops the timers and saves what the player leaves behind. Before `Start` it saves nothing, so
  /// a picture that failed to load keeps its record.
  Task<> Close();

  /// With `updateGallery`, the record is written within the call and the picture takes its place
  /// in the gallery's lists. Without, it is written in the background.
  Task<> SaveGame_ProgressOnly(bool updateGallery);

  struct Result {
    /// Null if it could not be drawn.
    shell::ResultTexture texture;
    /// Completes when the record is saved.
    Task<> saved;
  };
  /// For a complete picture: stops the timers, and saves it as a finished work.
  Result SaveResult();

 private:
  Task<> Coroutine_SaveGameThumb(Owner& timers);
  Task<> Coroutine_SaveGameProgress(Owner& timers);
  Task<> PlayTimeRecorder(Owner& timers);

  void SaveAtOnce();
  Task<> SaveGame(bool updateGallery, bool useColorOutlone);
  Task<> SaveGame_ThumbOnly(bool useColorOutlone);
  RenderTexturePtr DrawResult() const;
  Task<> SaveWallpaper(RenderTexturePtr texture);

  int fills() const { return _picture.operationRecord.totalOperation(); }
  bool unsaved() const { return fills() != _savedFills; }

  OpenPicture& _picture;
  const GameViewLayout& _view;
  bool _started = false;
  /// How many fills the record on disk has. Not known after a failed write.
  std::optional<int> _savedFills;
  bool _galleryUpdateOwed = false;
  std::optional<Task<>> _resultSave;
  Owner _timers;
};

}  // namespace tessaly::gameplay
