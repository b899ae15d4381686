#pragma once

#include <optional>
#include <string>

#include "app/root/main_screens.h"
#include "engine/async/task.h"
#include "frame/events/app_events.h"
#include "shell/root/root_messages.h"

namespace tessaly {
namespace economy {
class NotificationPopup;
}
namespace gameplay {
class PictureGameplayController;
class PictureGameplayView;
}  // namespace gameplay
namespace shell {
class LoadingViewNew;
}
}  // namespace tessaly

namespace tessaly::app {

/// The road of one picture: from its card through the entry check and the loading screen into the
/// game view, and back again, left, finished or restarted. Push messages take the same road.
///
/// There is one picture at a time. The message that asked for it is kept until it has been left,
/// and turns further ones away; so does the message of an exit that is under way.
class PictureFlow : public Owner {
 public:
  PictureFlow(MainScreens& screens, shell::LoadingViewNew& loadingView,
              gameplay::PictureGameplayView& gameView, economy::NotificationPopup& prompts)
      : _screens(screens), _loadingView(loadingView), _gameView(gameView), _prompts(prompts) {}

  void OnEnterGame(const shell::EnterGame& message);
  void OnResetGame(const shell::ResetGame& message);
  void OnRetryLoading();
  void OnCancelLoading();

  Task<> OnExitGame(shell::ExitGame message);
  void OnGameFinishAnimationFullScreenEvent();
  void OnGameFinishAnimationCompleteEvent();
  Task<> OnGameViewContinueButtonClickEvent();

  Task<> OnDeepLinkJump(DeepLinkJump jump);

 private:
  enum class Entry { Resume, Restart };

  gameplay::PictureGameplayController& controller() const;

  Task<> DoEnterGame(Entry entry);
  Task<bool> CheckEnterCondition(Entry entry);
  void OnEnterGameFailed();
  void AbandonEntry();
  Task<> EraseProgress();
  Task<> PrepareBehindLoadingScreen();
  Task<> LoadLevel();
  Task<> StartPicture();
  /// The failure popup waits for the choice between retry and cancel.
  bool loadHasFailed() const;

  Task<> LeavePicture();
  Task<> ForceExitGame();
  Task<> EndGame(bool showWaiting);
  void ShowLevelClear();
  void TransitToMainIUView();
  void PresentMainUIView();
  void PresentLastCollection() const;
  void Forget();

  Task<> ClearTheWay();
  Task<> JumpToPicture(std::string id);
  Task<PicturePtr> FindPicture(std::string id);

  MainScreens& _screens;
  shell::LoadingViewNew& _loadingView;
  gameplay::PictureGameplayView& _gameView;
  economy::NotificationPopup& _prompts;

  std::optional<shell::EnterGame> _cachedEnterGameMessage;
  std::optional<shell::ExitGame> _cachedExitGameMessage;
  /// An entry or an exit is under way, which no push message may disturb.
  bool _notDeepLinkJump = false;
  bool _fromCollection = false;
};

}  // namespace tessaly::app
