#pragma once

#include "app/root/main_screens.h"
#include "app/root/picture_flow.h"
#include "frame/entity/entity_component.h"
#include "frame/events/event_listener.h"
#include "frame/events/screen_events.h"

namespace tessaly::app {

/// Sits at the top of the main scene, where the messages of all screens end up. It opens the main
/// pages when start-up is complete, answers the back key, and hands every request on to the pages
/// or to the picture flow.
class RootViewController final : public EntityComponent, public IGlobalEventListener {
 public:
  struct Views {
    MainScreens::Parts mainScreens;
    shell::LoadingViewNew& loadingView;
    gameplay::PictureGameplayView& pictureGameplayView;
    economy::NotificationPopup& notiPopupManager;
  };

  RootViewController(Node& node, const Views& views);

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void OnStart() override { Init().Detach(); }
  void Update() override;

  Task<> Init();
  void HandleMessages();
  void OnSwitchView(const ChangeTab& request);
  void OnCloseThemeLevels();
  void OnJumpToCategroyByID(const JumpToCategroyByID& jump);
  bool BackKeyCounts() const;
  /// The prompt that shows, or else the top popup.
  bool TryClosePopup();
  void OnBackKey();

  Views _views;
  MainScreens _screens;
  PictureFlow _pictureFlow;
  bool _initialised = false;
  bool _enterThemeFromLink = false;
  /// Seconds left in which the back key quits.
  float _closeAPPTimer = 0;
};

}  // namespace tessaly::app
