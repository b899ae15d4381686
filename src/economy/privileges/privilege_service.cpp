#include "economy/privileges/privilege_service.h"

#include "engine/async/wait.h"
#include "frame/events/global_event_service.h"
#include "frame/framework.h"

namespace tessaly::economy {

Task<> PrivilegeService::Init() {
  co_await NextFrame();
  // Those who wait for the service resume inside `Confirm`, and may grant something there.
  ListenWhenReady(*this);
  _initState.Confirm();
}

EventHandlerBindings PrivilegeService::GetHandlerBindings() {
  return {Bind<GrantPrivilege>(&PrivilegeService::OnGrantPrivilege)};
}

void PrivilegeService::OnGrantPrivilege(const GrantPrivilege& grant) {
  _granted.insert(grant.privilegeType);
  Fire(PrivilegeStateChanged{});
}

bool IsVip() { return Framework::Service<PrivilegeService>().PrivilegeGranted(PrivilegeType::VIP); }

}  // namespace tessaly::economy
