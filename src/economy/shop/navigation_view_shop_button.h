#pragma once

#include <map>

#include "engine/async/task.h"
#include "engine/particles/particle_system.h"
#include "frame/events/event_listener.h"
#include "shell/popups/popup_triggers.h"

namespace tessaly::economy {

/// The way from the main pages to the shop. Remote configuration says on which pages it shows, and
/// a VIP never sees it. It fills its parent, which is the navigation bar's slot for it.
class NavigationViewShopButton final : public shell::PopupTrigger, public IGlobalEventListener {
 public:
  explicit NavigationViewShopButton(Node& node);

 private:
  void OnStart() override { Start().Detach(); }
  void OnClickEvent(ClickEvent& event) override;
  EventHandlerBindings GetHandlerBindings() override;
  void OnViewTypeChanged();
  void OnFirebaseCompleted();

  Task<> Start();
  void InitShopButtonConfig();
  void UpdateShopButtonStatus();

  ParticleSystem& _particle;
  /// Whether it shows, for each of the main pages.
  std::map<ViewType, bool> _shopButtonConfig;
  ViewType _currentViewType = ViewType::LibraryView;
};

}  // namespace tessaly::economy
