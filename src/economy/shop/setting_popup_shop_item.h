#pragma once

#include "engine/async/task.h"
#include "engine/scene/node.h"
#include "frame/events/event_listener.h"

namespace tessaly::economy {

/// Keeps its node, an offer in the settings, from a player who is a VIP already.
class SettingPopupShopItem final : public Component, public IGlobalEventListener {
 public:
  using Component::Component;

 private:
  void OnCreate() override { Start().Detach(); }
  EventHandlerBindings GetHandlerBindings() override;

  Task<> Start();
  void FollowPrivilege();
};

}  // namespace tessaly::economy
