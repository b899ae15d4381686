/*
 * Runs the loading screen as two animations with a counter between them. SetVisable starts either
 * one and replaces the task that visibilityAction hands out. Showing resets the count, loads the
 * thumbnail alongside, and after 0.2 seconds lets Update move the shown percentage towards its
 * target. Hiding first waits for _readyToPlay, which Update or ForceStopLoading sets, and only
 * then fades everything out. StopLoading clears that flag, so a new showing starts without it.
 */
#include "shell/loading/loading_view_new.h"

#include "content/player/player_model.h"
#include "content/requests/http_request.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "frame/framework.h"

namespace tessaly::shell {
namespace {

/// The share of the bar that the download fills.
constexpr float kDownloadPercent = 95;
constexpr float kSmoothTime = 0.1f;
constexpr float kWaveSeconds = 0.1f;
constexpr Vec2 kWaveDrop{0, -200};

}  // namespace

LoadingViewNew::LoadingViewNew(Node& node, LoadingFailedPopup& loadingFailedView)
    : Component(node), _parts(LoadingLayout::Build(node)), _loadingFailedView(loadingFailedView) {
  node.SetActive(false);
  ListenWhenReady(*this);
}

void LoadingViewNew::SetData(bool /*displayAuthor*/, const std::string& /*id*/,
                             std::optional<content::Url> thumbUrl, bool played) {
  _thumbnailUrl = std::move(thumbUrl);
  _playedLevel = played;
}

void LoadingViewNew::SetVisable(bool visable) {
  if (std::exchange(_visible, visable) == visable) return;
  _transition.EndWork();
  // The new source has to be in place before an animation starts, because the show sequence
  // captures it.
  _tcs = {};
  if (visable) {
    LoadThumbnail(_transition).Detach();
    PlayShowAnimation();
  } else {
    PlayHideAnimation(_transition).Detach();
  }
}

void LoadingViewNew::ForceStopLoading() {
  StopLoading();
  // This must follow StopLoading, which clears the flag; the other way round a waiting hide would
  // keep waiting.
  _readyToPlay = true;
}

EventHandlerBindings LoadingViewNew::GetHandlerBindings() {
  return {Bind<PicturePrepareProgressed>([this](const PicturePrepareProgressed& event) {
    _progress = static_cast<float>(event.progress);
  })};
}

void LoadingViewNew::Update() {
  if (!_updateProgress) return;
  if (const auto download = Framework::Model<content::PlayerModel>().runningDownload()) {
    // The floor keeps whole percents: a download at 0.5 gives 47.5, hence 47. A finished one gives
    // 95, and the rest has to come from PicturePrepareProgressed.
    _progress = std::floor(download->progress() * kDownloadPercent);
  }

  _displayProgress = SmoothDamp(_displayProgress, _playedLevel ? 100 : _progress, _vel, kSmoothTime,
                                kInfinity, Time::delta());
  // A played picture lets the hide go ahead from the first counted frame, wherever the count
  // stands.
  if (_playedLevel) _readyToPlay = true;
  // Smoothing only creeps up on 100, so from just above 99 the count snaps to it and stops.
  if (100 - _displayProgress < 1) {
    _updateProgress = false;
    _readyToPlay = true;
    _displayProgress = 100;
  }
  ShowProgress();
}

void LoadingViewNew::ShowProgress() {
  _parts.text.SetText(std::to_string(static_cast<int>(_displayProgress)) + "%");
  _parts.brush.SetSizeDelta(LoadingLayout::BarSize(_displayProgress));
}

void LoadingViewNew::StopLoading() {
  _updateProgress = false;
  _readyToPlay = false;
  KillTweens(*this);
}

Task<> LoadingViewNew::LoadThumbnail(const Owner& /*lifetime*/) {
  // Cleared first, so that the last picture does not show while this one loads, or if it fails.
  _parts.image.SetImage(nullptr);
  _loadingFailedView.SetImage(nullptr);
  if (!_thumbnailUrl) co_return;
  try {
    auto& textures = Framework::Service<images::TextureManager>();
    _thumbnailTextureHandler = textures.LoadTexture(*_thumbnailUrl);
    co_await _thumbnailTextureHandler->loadTask();
    _parts.image.SetImage(_thumbnailTextureHandler->texture());
    _loadingFailedView.SetImage(_thumbnailTextureHandler->texture());
  } catch (const std::exception& error) {
    Log::Exception(error, LogLevel::Info);
  }
}

void LoadingViewNew::PlayShowAnimation() {
  node().SetActive(true);
  StopLoading();
  _progress = _displayProgress = _vel = 0;
  ShowProgress();
  _parts.container.SetAlpha(0);

  const Sequence show(*this);
  show.Insert(0, TweenAlpha(_parts.background, 1, 0.2f))
      .Insert(0, TweenAlpha(_parts.container, 1, 0.3f));
  for (const auto& [group, targetPos, fadeDelay] : _parts.waves) {
    group.SetAlpha(0);
    group.node().SetAnchoredPosition(targetPos + kWaveDrop);
    show.Insert(fadeDelay, TweenAlpha(group, 1, kWaveSeconds).SetEase(Ease::OutSine))
        .Insert(
            0, TweenAnchoredPosition(group.node(), targetPos, kWaveSeconds).SetEase(Ease::OutBack));
  }
  // At 0.2 seconds the background has finished its fade, though the container needs until 0.3;
  // counting starts here.
  show.InsertCallback(0.2f, [this, shown = _tcs] {
    _updateProgress = true;
    shown.Complete(true);
  });
}

Task<> LoadingViewNew::PlayHideAnimation(const Owner& /*lifetime*/) {
  while (!_readyToPlay) co_await NextFrame();
  co_await Delay(0.01f);
  // Also ends a show sequence that is still running, which would pull against the hide.
  StopLoading();

  const Sequence hide(*this);
  hide.Insert(0, TweenAlpha(_parts.container, 0, 0.2f))
      .Insert(0, TweenAlpha(_parts.background, 0, 0.35f));
  for (const LoadingLayout::WaveLayer& wave : _parts.waves) {
    const Vec2 sunk = wave.targetPos + kWaveDrop;
    hide.Insert(0, TweenAlpha(wave.group, 0, kWaveSeconds).SetEase(Ease::InSine))
        .Insert(0,
                TweenAnchoredPosition(wave.group.node(), sunk, kWaveSeconds).SetEase(Ease::InBack));
  }
  co_await hide.finished();

  node().SetActive(false);
  _parts.image.SetImage(nullptr);
  _thumbnailTextureHandler.reset();
  _tcs.Complete(true);
}

}  // namespace tessaly::shell
