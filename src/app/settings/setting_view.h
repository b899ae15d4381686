#pragma once

#include "app/settings/setting_layout.h"
#include "frame/events/event_listener.h"
#include "frame/events/picture_events.h"
#include "shell/popups/popup_base.h"

namespace tessaly::gameplay {
class PictureGameplayController;
}

namespace tessaly::app {

/// The player's options: the switches, the way to the highlight chooser and to the rating prompt,
/// the deployment's links and the version. Its switches drive `game`, which must last as long as it
/// does, and a vibration engine of its own.
class SettingView final : public shell::PopupBase, public IGlobalEventListener {
 public:
  SettingView(Node& node, gameplay::PictureGameplayController& game);

  void SetVisable(bool visable) override;

 private:
  void AfterAwake() override;
  void Update() override;
  EventHandlerBindings GetHandlerBindings() override;
  void OnHighlightChange(const HighlightPatternSet& change);

  Task<> ShowCurrentPattern();

  SettingLayout _layout;
};

}  // namespace tessaly::app
