/*
 * Shows a still image and, once the record's textures are loaded, swaps it for two renderers that
 * draw the picture anew. LoadReplay starts the load; the end of the load and the wish to present
 * can come in either order, and the second of them starts the replay. A replay is two routines,
 * one that fills groups as time passes and one that reports the playback. Clear empties the frame
 * for the next picture.
 */
#include "gameplay/finish/level_clear_picture_frame.h"

#include "content/pictures/picture_data.h"
#include "engine/async/wait.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/finish/finished_picture.h"
#include "images/loading/resource_service.h"

namespace tessaly::gameplay {
namespace {

constexpr float kLeastGroupsPerSecond = 10;
constexpr float kLongestReplaySeconds = 6;
constexpr float kMinFillSpeed = 300;
constexpr float kMaxFillSpeed = 3000;
/// A replay that has run this long counts as watched.
constexpr float kWatchedSeconds = 1.5f;

/// The largest part of the image, about its middle, that has the proportions of the frame.
Rect CoveringUv(Vec2 image, Vec2 frame) {
  // For an image of 1000 by 1000 in a frame of 500 by 1000, share is (0.5, 1) and half is (0.25,
  // 0.5): the middle half of the width and the full height.
  const Vec2 share = frame / image;
  const Vec2 half = 0.5f * share / std::max(share.x, share.y);
  return {0.5f - half, 0.5f + half};
}

void Drop(std::unique_ptr<AsyncLoadTask>& load) {
  if (load) std::exchange(load, nullptr)->Dispose();
}

}  // namespace

LevelClearPictureFrame::LevelClearPictureFrame(Node& node, float aspectRatio)
    : Component(node), _parts(BuildPictureFrame(node, aspectRatio)) {
  ShowRenderers(false);
}

// Defined here, where FinishedPicture is complete, as the unique_ptr to it needs that to delete.
LevelClearPictureFrame::~LevelClearPictureFrame() = default;

void LevelClearPictureFrame::LoadThumbnailTexture(content::Url textureUrl) {
  SetThumbnailTexture(nullptr);
  _thumbnailLoadTask = std::make_unique<AsyncLoadTask>();
  _thumbnailLoadTask->Run(LoadThumbnail(*_thumbnailLoadTask, std::move(textureUrl)));
}

Task<> LevelClearPictureFrame::LoadThumbnail(AsyncLoadTask&, content::Url url) {
  const TexturePtr texture = co_await Framework::Service<images::ResourceService>().RawLoad(
      std::move(url), images::ResourceService::PNG{.nonReadable = false, .createMipChain = true});
  texture->SetFilter(FilterMode::Trilinear);
  texture->SetMipBias(-1);
  SetThumbnailTexture(texture);
}

void LevelClearPictureFrame::SetThumbnailTexture(TexturePtr texture) {
  // The server's thumbnail, which stands in for a lost one, is square also for a wallpaper.
  if (texture) {
    _parts.thumbnailImage.SetUvRect(CoveringUv(texture->size(), _parts.rendererRect.size()));
  }
  _parts.thumbnailImage.SetTexture(std::move(texture));
}

void LevelClearPictureFrame::LoadReplay(PlayRecordPtr levelProgress, ViewType enterType,
                                        std::function<void()> callBack) {
  // Cleared before the early return, so a frame on low-end hardware is never ready and a later
  // wish to present leaves the still image.
  _isReady = false;
  if (Framework::runningOnLowEndHardware()) {
    if (callBack) callBack();
    return;
  }

  // The routines read _picture, so they stop before it is replaced. The old load goes before the
  // new picture is made, because its dispose callback resets that same member.
  StopReplay(/*stopFillAnimation=*/false);
  Drop(_loadTask);
  _levelProgress = std::move(levelProgress);
  _enterType = enterType;
  _picture = std::make_unique<FinishedPicture>();
  _loadTask = std::make_unique<AsyncLoadTask>();
  _loadTask->completedCallback = [this, callBack = std::move(callBack)] {
    OnReplayLoaded();
    if (callBack) callBack();
  };
  _loadTask->disposeCallback = [this] { _picture.reset(); };
  _loadTask->Run(_picture->Load(_levelProgress, _parts.areaRenderer, _parts.rendererRect.size()));
}

void LevelClearPictureFrame::OnReplayLoaded() {
  _isReady = true;
  _redrawTimes = 0;
  _parts.outlineRenderer.Init(_picture->textures.GetTexture(GameViewTextureManager::kOutline),
                              _picture->textures.GetTexture(GameViewTextureManager::kFilled));
  if (_willPresentRenderer) PresentRenderer();
}

void LevelClearPictureFrame::SetWillPresentRenderer(bool willPresent) {
  _willPresentRenderer = willPresent;
  if (willPresent && _isReady) PresentRenderer();
}

void LevelClearPictureFrame::PresentRenderer() {
  ShowRenderers(true);
  StartReplay();
}

void LevelClearPictureFrame::ShowRenderers(bool shown) {
  _parts.areaRenderer.node().SetActive(shown);
  _parts.outlineRenderer.node().SetActive(shown);
  _parts.thumbnailImage.node().SetActive(!shown);
}

void LevelClearPictureFrame::StartReplay() {
  StopAllRoutines();
  _isPlaying = true;
  ++_redrawTimes;
  // The report first, so that a replay with nothing to draw stops it as well.
  StartRoutine(ReportPlayback());
  StartRoutine(Redraw());
}

void LevelClearPictureFrame::StopReplay(bool stopFillAnimation) {
  if (stopFillAnimation) _parts.areaRenderer.AllFillImmediately();
  _isPlaying = false;
  StopAllRoutines();
}

Routine LevelClearPictureFrame::Redraw() {
  _redrawTimer.Restart();
  _redrawProgress = 0;
  _parts.areaRenderer.minFillSpeed = kMinFillSpeed;
  _parts.areaRenderer.maxFillSpeed = kMaxFillSpeed;
  _parts.areaRenderer.ResetFillArea();

  const int groups = static_cast<int>(_picture->model.groups.size());
  // Up to 60 groups keep the pace of 10 a second, so 20 groups take two seconds. Above that the
  // pace rises to end in six: 120 groups run at 20 a second.
  const float groupsPerSecond = std::max(groups / kLongestReplaySeconds, kLeastGroupsPerSecond);
  for (float elapsed = 0; _redrawProgress < groups;) {
    co_await NextFrame();
    elapsed += Time::delta();
    // The number due follows the clock and not the frame count, so a slow frame fills several
    // groups to catch up.
    const int due = std::min(groups, static_cast<int>(elapsed * groupsPerSecond));
    while (_redrawProgress < due) FillGroup(*_picture->model.groups[_redrawProgress++]);
  }
  // This also ends a report that still waits: 10 groups are done after about one second, short of
  // the 1.5, and are not reported.
  StopReplay(/*stopFillAnimation=*/false);
}

void LevelClearPictureFrame::FillGroup(const Group& group) {
  PictureRegionRenderer& renderer = _parts.areaRenderer;
  for (const Region* region : group.regions) {
    const Vec2 center = region->NormalizedCenter(renderer.stencilSize());
    renderer.FillArea(*region, /*withAnimation=*/true, center * _parts.rendererRect.size());
  }
}

Routine LevelClearPictureFrame::ReportPlayback() {
  co_await Delay(kWatchedSeconds);
  _redrawTimer.Stop();
  const PicturePtr picture = _levelProgress->data();
  // Progress is a percentage rounded up: 15 of 40 groups give 37.5, sent as 38. A picture without
  // groups does not get here, as its replay ends the report first.
  Fire(PictureRecordPlayback{
      .duration = _redrawTimer.elapsedMilliseconds() / 1000.0f,
      .progress = std::ceil(100.0f * _redrawProgress / _picture->model.groups.size()),
      .id = picture->id,
      .name = picture->categories.value_or(""),
      .page = std::string(NameOf(_enterType)),
      .count = _redrawTimes,
  });
}

void LevelClearPictureFrame::Clear() {
  StopReplay(/*stopFillAnimation=*/false);
  _isReady = _willPresentRenderer = false;
  // The loads go before the things they write to are emptied, so that a late result can't bring
  // the old picture back.
  Drop(_loadTask);
  Drop(_thumbnailLoadTask);
  _parts.areaRenderer.Clear();
  _parts.outlineRenderer.Clear();
  _levelProgress.reset();
  SetThumbnailTexture(nullptr);
  ShowRenderers(false);
}

}  // namespace tessaly::gameplay
