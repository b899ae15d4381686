/*
 * Writes the open picture's record, its thumbnail and, once it is complete, its full image.
 * `Start` launches endless coroutines that belong to `_timers`, and both `Close` and `SaveResult`
 * end them. Whether the record needs writing is judged by comparing the number of fills with
 * `_savedFills`, which `SaveGame_ProgressOnly` maintains. `_resultSave` marks that the finished
 * work is being or has been saved, so that closing and pausing do not start it again.
 */
#include "gameplay/flow/autosave.h"

#include "content/pictures/picture_resource_path_helper.h"
#include "content/player/player_model.h"
#include "engine/async/wait.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scope_guard.h"
#include "frame/framework.h"
#include "images/loading/save_render_texture.h"

namespace tessaly::gameplay {
namespace {

using Paths = content::PictureResourcePathHelper;

constexpr float kProgressSeconds = 1;
constexpr float kFirstThumbnailSeconds = 2;
constexpr float kThumbnailSeconds = 5;

constexpr char kSaveFailed[] = "Save game failed !";

void LogFailure(const std::exception& error, const char* verdict) {
  Log::Exception(error);
  Log::Error("{}", verdict);
}

/// While this lives, splatters that are still spreading count as finished fills.
auto WithoutAnimations(PictureRegionRenderer& regions) {
  // The guard holds a reference, so the renderer must outlive it. Callers have to keep it in a
  // named variable: a discarded one would switch the animation on again at once.
  regions.DisableAnimation();
  return ScopeGuard([&regions] { regions.EnableAnimation(); });
}

}  // namespace

Task<> Autosave::Start() {
  _started = true;
  Application::Get().quitting.Connect(*this, [this] { SaveAtOnce(); });
  Application::Get().pauseChanged.Connect(*this, [this](bool paused) {
    if (paused) SaveAtOnce();
  });
  const Task<> saved = SaveGame_ProgressOnly(/*updateGallery=*/true);
  Coroutine_SaveGameThumb(_timers).Detach();
  Coroutine_SaveGameProgress(_timers).Detach();
  PlayTimeRecorder(_timers).Detach();
  return saved;
}

Task<> Autosave::Close() {
  if (!_started) co_return;
  // The timers end first, so no periodic save starts while the closing one runs.
  _timers.EndWork();
  if (_picture.complete()) {
    if (!_resultSave) SaveResult();
    // The result may have been saved earlier, by a pause for instance, and then this waits for
    // that same task. A record write that failed leaves the picture unsaved, which earns it one
    // more try below.
    co_await *_resultSave;
    if (unsaved()) co_await SaveGame_ProgressOnly(/*updateGallery=*/true);
  } else {
    co_await SaveGame(/*updateGallery=*/true, /*useColorOutlone=*/false);
  }
}

Task<> Autosave::Coroutine_SaveGameThumb(Owner& /*timers*/) {
  // Wakes 2, 7, 12 seconds after the start, and so on.
  for (co_await Delay(kFirstThumbnailSeconds);; co_await Delay(kThumbnailSeconds)) {
    if (unsaved()) SaveGame_ThumbOnly(/*useColorOutlone=*/false).Detach();
  }
}

Task<> Autosave::Coroutine_SaveGameProgress(Owner& /*timers*/) {
  for (;;) {
    co_await Delay(kProgressSeconds);
    if (unsaved()) SaveGame_ProgressOnly(/*updateGallery=*/false).Detach();
  }
}

Task<> Autosave::PlayTimeRecorder(Owner& /*timers*/) {
  for (;;) {
    co_await Delay(1);
    // Time alone does not make the picture unsaved. It reaches the disk with the next save of the
    // record.
    ++_picture.playRecord->playTime;
    ++_picture.playTime;
  }
}

/// No frame may follow, so nothing here waits for anything else.
void Autosave::SaveAtOnce() {
  SaveGame_ProgressOnly(/*updateGallery=*/true).Detach();
  // The result's thumbnail has the coloured outline, and a plain one saved now would replace it.
  if (_resultSave) return;
  if (_picture.complete()) {
    SaveResult();
  } else {
    SaveGame_ThumbOnly(/*useColorOutlone=*/false).Detach();
  }
}

Autosave::Result Autosave::SaveResult() {
  // A timer left running could put a plain thumbnail over the finished one.
  _timers.EndWork();
  _resultSave = SaveGame(/*updateGallery=*/true, /*useColorOutlone=*/true);
  Result result{.saved = *_resultSave};
  try {
    const RenderTexturePtr texture = DrawResult();
    // Releasing the wrapper drops only its own pointer. `SaveWallpaper` holds another, so the
    // texture lasts until it is written.
    result.texture = std::make_shared<RefCountWrapper<RenderTexturePtr>>(
        texture, [](RenderTexturePtr& held) { held.reset(); });
    SaveWallpaper(texture).Detach();
  } catch (const std::exception& error) {
    LogFailure(error, kSaveFailed);
  }
  return result;
}

RenderTexturePtr Autosave::DrawResult() const {
  const Int2 size(_picture.specific().wallpaperSaveSize);
  RenderTexturePtr texture = RenderTexture::Create(size.x, size.y);
  const auto still = WithoutAnimations(_view.pictureRegionRenderer);
  _view.gameplaySaver.SaveToTexture(*texture, /*useColorOutline=*/true);
  return texture;
}

// The texture is taken by value because this runs detached, beyond the life of the caller's
// variable.
Task<> Autosave::SaveWallpaper(RenderTexturePtr texture) {
  try {
    co_await images::SaveRenderTexture(std::move(texture), Paths::Wallpaper(_picture.id()));
  } catch (const std::exception& error) {
    LogFailure(error, kSaveFailed);
  }
}

/// The thumbnail comes first, because saving the record has the picture's cards read it.
Task<> Autosave::SaveGame(bool updateGallery, bool useColorOutlone) {
  // A failed thumbnail is logged inside this call, so the record is still saved after it.
  co_await SaveGame_ThumbOnly(useColorOutlone);
  co_await SaveGame_ProgressOnly(updateGallery);
}

Task<> Autosave::SaveGame_ThumbOnly(bool useColorOutlone) {
  try {
    TexturePtr thumbnail;
    {
      // The inner block ends the guard before the wait below. Otherwise fills would stay without
      // animation for as long as the file takes to write.
      const auto still = WithoutAnimations(_view.pictureRegionRenderer);
      thumbnail = _view.gameplaySaver.GetThumbnailTexture(useColorOutlone);
    }
    co_await images::SaveRenderTexture(thumbnail, Paths::Thumbnail(_picture.id()));
    Log::Info("Save RenderTexture Finish !!!");
  } catch (const std::exception& error) {
    LogFailure(error, "SaveThumbOnly failed !");
  }
}

Task<> Autosave::SaveGame_ProgressOnly(bool updateGallery) {
  // Takes over a gallery update that an earlier failed write still owes. If this write fails too,
  // the debt is put back.
  updateGallery |= std::exchange(_galleryUpdateOwed, false);
  _picture.playRecord->progress = _picture.percent();
  _picture.playRecord->playback = _picture.operationRecord.currentHistory();
  // Noted before the wait, so that fills made meanwhile still count as unsaved: with 40 at the
  // start and 42 at the end, the next check finds 42 against 40.
  _savedFills = fills();
  try {
    auto& player = Framework::Model<content::PlayerModel>();
    co_await (updateGallery ? player.SavePlayRecord(_picture.playRecord, /*updateGallery=*/true)
                            : player.SavePlayRecordInBackground(_picture.playRecord));
    Log::Info("Save Progress Finish !!!!");
  } catch (const std::exception& error) {
    // An empty optional differs from every number, so the next check tries again even without a
    // new fill.
    _savedFills.reset();
    _galleryUpdateOwed |= updateGallery;
    LogFailure(error, kSaveFailed);
  }
}

}  // namespace tessaly::gameplay
