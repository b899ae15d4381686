#pragma once

#include <optional>
#include <string>

#include "content/pictures/url.h"
#include "frame/events/event_listener.h"
#include "frame/visible.h"
#include "images/cache/texture_manager.h"
#include "shell/loading/loading_failed_popup.h"
#include "shell/loading/loading_layout.h"

namespace tessaly::shell {

/// Covers the screen while a picture is prepared. It turns the package's download and the game's
/// preparation steps into one smooth percentage, and does not go away before that has reached 100.
class LoadingViewNew final : public Component, public IVisible, public IGlobalEventListener {
 public:
  /// The popup is given the same thumbnail.
  LoadingViewNew(Node& node, LoadingFailedPopup& loadingFailedView);

  /// For the next showing. A picture that was `played` before counts up at once. The author and the
  /// id are not shown.
  void SetData(bool displayAuthor, const std::string& id, std::optional<content::Url> thumbUrl,
               bool played);

  bool visable() const { return _visible; }
  void SetVisable(bool visable) override;
  /// Completes when the latest showing covers the screen, or the latest hiding has ended.
  Task<bool> visibilityAction() const { return _tcs.task(); }

  /// Stops counting, so that a hiding need not wait.
  void ForceStopLoading();

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void Update() override;
  void ShowProgress();
  void StopLoading();
  Task<> LoadThumbnail(const Owner& lifetime);
  void PlayShowAnimation();
  Task<> PlayHideAnimation(const Owner& lifetime);

  LoadingLayout _parts;
  LoadingFailedPopup& _loadingFailedView;
  std::optional<content::Url> _thumbnailUrl;
  images::TextureHandlerPtr _thumbnailTextureHandler;
  TaskSource<bool> _tcs;

  bool _visible = false;
  bool _playedLevel = false;
  bool _updateProgress = false;
  bool _readyToPlay = false;
  /// In percent: where the count is heading, and where it is.
  float _progress = 0;
  float _displayProgress = 0;
  float _vel = 0;

  /// Owns what waits on behalf of the latest showing or hiding.
  Owner _transition;
};

}  // namespace tessaly::shell
