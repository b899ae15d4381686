/*
 * Wires the messages and global events of the main scene to the pages and to the picture flow, and
 * handles the back key each frame. Init waits for start-up before it registers anything, and
 * _initialised marks the point from which the popup service is used. A back press is offered first
 * to prompts and popups, then to the running game, and on the main pages it quits only when
 * pressed twice in a short time.
 */
#include "app/root/root_view_controller.h"

#include "browse/library/library_view.h"
#include "economy/notifications/notification_popup.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/flow/picture_gameplay_controller.h"
#include "gameplay/flow/picture_gameplay_view.h"
#include "shell/loading/loading_view_new.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::app {
namespace {

constexpr float kQuitWindowSeconds = 3;

auto& Popups() { return Framework::Service<shell::PopupManager>(); }

}  // namespace

// The flow keeps a reference to _screens, so _screens has to be declared, and thereby built,
// before _pictureFlow.
RootViewController::RootViewController(Node& node, const Views& views)
    : EntityComponent(node),
      _views(views),
      _screens(views.mainScreens),
      _pictureFlow(_screens, views.loadingView, views.pictureGameplayView, views.notiPopupManager) {
}

Task<> RootViewController::Init() {
  co_await Bootstrap::complete();
  _views.pictureGameplayView.SetVisable(false);
  // Handlers are in place before the listener is added and the first events are fired, so that
  // none of those finds the controller half ready.
  HandleMessages();
  Framework::Service<GlobalEventService>().AddListener(*this);
  _screens.Init();
  _initialised = true;

  Fire(Status_LaunchToHomeMenu{});
  Fire(ShowNotificationPopup{});
  Fire(Status_MainPageShow{.ViewType = ViewType::LibraryView});
}

void RootViewController::HandleMessages() {
  Handle<shell::ViewTypeChanged>(
      [this](shell::ViewTypeChanged& request) { _screens.ChangeView(request.targetViewType); });
  Handle<shell::CloseThemeLevels>(&RootViewController::OnCloseThemeLevels);

  // The lambdas hold a reference to a member, which is valid as long as this controller is.
  PictureFlow& flow = _pictureFlow;
  Handle<shell::EnterGame>([&flow](shell::EnterGame& message) { flow.OnEnterGame(message); });
  Handle<shell::ResetGame>([&flow](shell::ResetGame& message) { flow.OnResetGame(message); });
  Handle<shell::ExitGame>([&flow](shell::ExitGame& message) { flow.OnExitGame(message).Detach(); });
  Handle<shell::GameFinishAnimationFullScreenEvent>(
      [&flow] { flow.OnGameFinishAnimationFullScreenEvent(); });
  Handle<shell::GameFinishAnimationCompleteEvent>(
      [&flow] { flow.OnGameFinishAnimationCompleteEvent(); });
  Handle<shell::GameViewContinueButtonClickEvent>(
      [&flow] { flow.OnGameViewContinueButtonClickEvent().Detach(); });
}

EventHandlerBindings RootViewController::GetHandlerBindings() {
  PictureFlow& flow = _pictureFlow;
  return {
      Bind<ChangeTab>(&RootViewController::OnSwitchView),
      Bind<PicturePrepareCancel>([&flow] { flow.OnCancelLoading(); }),
      Bind<PicturePrepareRetry>([&flow] { flow.OnRetryLoading(); }),
      Bind<JumpToCategroyByID>(&RootViewController::OnJumpToCategroyByID),
      Bind<PreferencesRead>([this] { _screens.FollowStoredInstallDay(); }),
      Bind<DeepLinkJump>([&flow](const DeepLinkJump& jump) { flow.OnDeepLinkJump(jump).Detach(); }),
  };
}

void RootViewController::OnSwitchView(const ChangeTab& request) {
  _screens.ChangeView(request.viewType);
  // Remembers that the collection was reached through this event, so that closing its theme goes
  // back to the library.
  if (request.viewType == ViewType::CollectionView) _enterThemeFromLink = true;
}

void RootViewController::OnCloseThemeLevels() {
  // The exchange clears the mark as it reads it, so the return to the library happens once per
  // such visit.
  if (std::exchange(_enterThemeFromLink, false)) _screens.ChangeView(ViewType::LibraryView);
}

void RootViewController::OnJumpToCategroyByID(const JumpToCategroyByID& jump) {
  Log::Info("Jump to categroy ID:{}", jump.ID);
  _screens.libraryView().FocusOnCategoryByID(jump.ID);
}

// A press that closes a popup ends there and does not also reach the game or the quit question.
void RootViewController::Update() {
  if (Input::Get().backPressed() && BackKeyCounts()) {
    if (TryClosePopup()) return;
    OnBackKey();
  }
  if (_closeAPPTimer > 0) _closeAPPTimer -= Time::delta();
}

bool RootViewController::BackKeyCounts() const {
  // The key is as blocked as the screen is, or it could leave a picture in the middle of a save.
  return !_views.loadingView.visable() && !(_initialised && Popups().blocking());
}

// The prompt is tried first, and the popups are asked only if it had nothing to close. Before Init
// is through, nothing is tried.
bool RootViewController::TryClosePopup() {
  return _initialised && (_views.notiPopupManager.TryClosePopup(false) || Popups().TryClosePopup());
}

// With the main pages hidden, the game view decides what the key does. On the pages the first
// press shows a toast and sets the timer to 3 seconds: a second press after 2 seconds finds 1 left
// and quits, while one after 4 seconds finds none and asks again.
void RootViewController::OnBackKey() {
  if (!_screens.visable()) {
    _views.pictureGameplayView.controller().GameViewTryBackButton_Event();
  } else if (_closeAPPTimer > 0) {
    Log::Info("Application.Quit");
    Application::Get().Quit();
  } else {
    Fire(ShowToastMessage{.type = ShowToastMessage::MessageType::ExitAppConfirm,
                          .offset = 280,
                          .duration = kQuitWindowSeconds});
    _closeAPPTimer = kQuitWindowSeconds;
  }
}

}  // namespace tessaly::app
