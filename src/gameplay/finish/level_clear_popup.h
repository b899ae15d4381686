#pragma once

#include <optional>

#include "frame/events/event_listener.h"
#include "gameplay/finish/level_clear_layout.h"
#include "gameplay/finish/picture_exporter.h"
#include "shell/popups/popup_base.h"
#include "shell/root/root_messages.h"

namespace tessaly::gameplay {

/// Shows a finished picture, replays it, and lets the player save, share or restart it. It is
/// pushed with the picture's `EnterGame`, whose location is `GameView` if the picture was finished
/// just now. It takes over the message's reference on the result texture.
class LevelClearPopup final : public shell::PopupBase, public IGlobalEventListener {
 public:
  explicit LevelClearPopup(Node& node);

  /// The seconds for which the counters run.
  static float CountingDuration(int regions);

  void SetVisable(bool visable) override;
  void ClosePopupFunc() override;

  /// Null while hidden, and for a canvas of an unknown shape.
  LevelClearPictureFrame* currentFrame() const { return _currentFrame; }

  bool IsListenerActive() const override { return node().activeInHierarchy() && _currentLevel; }
  EventHandlerBindings GetHandlerBindings() override;

 private:
  void AfterAwake() override;
  void OnCloseEvent(shell::CloseEvent& event) override;

  void Show(const shell::EnterGame& message);
  void ShowPicture(content::PictureData& picture);
  void ArrangeCounters(const content::PictureData& picture);
  void StartCounters(const content::PictureData& picture);
  void PlayEntrance();
  Task<> PlayReplay(Owner& showing);
  void Hide();

  void OnGameViewSaveButtonClickEvent();
  void OnGameViewShareButtonClickEvent();
  void OnGameViewReplayButtonClickEvent();
  Task<> OnRemoveConfirmed();
  void UpdateWatermark();

  bool justFinished() const { return _enterGameEvent.location == ViewType::GameView; }

  LevelClearLayout _parts;
  PictureRestorer& _restorer;
  PictureExporter _exporter;
  shell::EnterGame _enterGameEvent;
  /// Null while hidden.
  PlayRecordPtr _currentLevel;
  LevelClearPictureFrame* _currentFrame = nullptr;
  /// Its work ends when the screen closes.
  Owner _showing;
};

}  // namespace tessaly::gameplay
