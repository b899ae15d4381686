#pragma once

#include "economy/achievements/achievement_layout.h"
#include "frame/events/event_listener.h"
#include "shell/popups/popup_base.h"

namespace tessaly::economy {

struct CloseAchiClickEvent : EntityMessage {};

/// On a click, asks the achievement popup around it to close.
class AchievementCloseButton final : public EntityComponent {
 public:
  explicit AchievementCloseButton(Node& node);
};

/// The page of rank missions. The game defines none, so its list is empty, and it always tells the
/// gallery's badge that no reward is waiting.
class AchievementPopup final : public shell::PopupBase, public IGlobalEventListener {
 public:
  explicit AchievementPopup(Node& node);

 private:
  void AfterAwake() override;
  void Update() override;
  EventHandlerBindings GetHandlerBindings() override;
  void OnGalleryPageShow();
  void OnCloseAchiClickEvent();

  Task<> Prepare();

  AchievementLayout _layout;
};

}  // namespace tessaly::economy
