#pragma once

#include <set>

#include "frame/events/economy_events.h"
#include "frame/events/event_listener.h"
#include "frame/services/game_service_base.h"

namespace tessaly::economy {

/// The rights that the player has been granted. They are kept in memory only: none is ever taken
/// back, and a new run starts without any. Every grant, also a repeated one, is followed by
/// `PrivilegeStateChanged`.
class PrivilegeService : public GameServiceBase, public IGlobalEventListener {
 public:
  /// It hears `GrantPrivilege` from the next frame on.
  Task<> Init();

  bool PrivilegeGranted(PrivilegeType privilege) const { return _granted.contains(privilege); }

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void OnGrantPrivilege(const GrantPrivilege& grant);

  std::set<PrivilegeType> _granted;
};

/// Asks the run's service, which must be registered.
bool IsVip();

}  // namespace tessaly::economy
