#pragma once

#include <functional>
#include <memory>

#include "content/pictures/url.h"
#include "engine/core/time.h"
#include "frame/enums.h"
#include "frame/events/payloads.h"
#include "frame/util/async_load_task.h"
#include "gameplay/finish/picture_frame_layout.h"
#include "gameplay/model/play_model.h"

namespace tessaly::gameplay {

struct FinishedPicture;

/// The framed picture of the level-clear screen. It shows a still image while it loads the
/// picture's own files, and then colours the picture anew, group by group, in six seconds at most.
class LevelClearPictureFrame final : public Component {
 public:
  /// The frame becomes as large as its node allows. `aspectRatio` is height over width.
  LevelClearPictureFrame(Node& node, float aspectRatio);
  ~LevelClearPictureFrame() override;

  /// The still image.
  void LoadThumbnailTexture(content::Url textureUrl);
  void SetThumbnailTexture(TexturePtr texture);

  /// `callBack` runs once the replay is ready, and at once on low-end hardware, which gets none. A
  /// load that fails is logged and leaves the still image.
  void LoadReplay(PlayRecordPtr levelProgress, ViewType enterType,
                  std::function<void()> callBack = {});
  /// Whether the replay takes the place of the still image as soon as it is ready.
  bool willPresentRenderer() const { return _willPresentRenderer; }
  void SetWillPresentRenderer(bool willPresent);

  /// These need a replay that is ready.
  void PresentRenderer();
  void StartReplay();
  /// With `stopFillAnimation`, whatever is still blank is filled at once.
  void StopReplay(bool stopFillAnimation);
  bool isReady() const { return _isReady; }
  bool isPlaying() const { return _isPlaying; }

  bool watermarkEnabled() const { return _parts.watermark.active(); }
  void SetWatermarkEnabled(bool enabled) { _parts.watermark.SetActive(enabled); }

  /// Ends the loads and the replay, and lets go of the picture.
  void Clear();

 private:
  /// It ends with the handle.
  Task<> LoadThumbnail(AsyncLoadTask& handle, content::Url url);
  void OnReplayLoaded();
  void ShowRenderers(bool shown);

  Routine Redraw();
  void FillGroup(const Group& group);
  Routine ReportPlayback();

  PictureFrameLayout _parts;
  std::unique_ptr<FinishedPicture> _picture;
  PlayRecordPtr _levelProgress;
  std::unique_ptr<AsyncLoadTask> _loadTask;
  std::unique_ptr<AsyncLoadTask> _thumbnailLoadTask;
  Stopwatch _redrawTimer;
  /// Groups redrawn in this replay.
  int _redrawProgress = 0;
  int _redrawTimes = 0;
  ViewType _enterType = ViewType::None;
  bool _isReady = false;
  bool _isPlaying = false;
  bool _willPresentRenderer = false;
};

}  // namespace tessaly::gameplay
