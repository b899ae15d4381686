/*
 * Shows or hides its node by the VIP privilege, first when boot is complete and then after every
 * change of privilege.
 */
#include "economy/shop/setting_popup_shop_item.h"

#include "economy/privileges/privilege_service.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/global_event_service.h"

namespace tessaly::economy {

EventHandlerBindings SettingPopupShopItem::GetHandlerBindings() {
  return {Bind<PrivilegeStateChanged>(&SettingPopupShopItem::FollowPrivilege)};
}

Task<> SettingPopupShopItem::Start() {
  co_await Bootstrap::complete();
  ListenWhenReady(*this);
  // A grant from before the listening began was not heard, so the present state is read once here.
  FollowPrivilege();
}

void SettingPopupShopItem::FollowPrivilege() { node().SetActive(!IsVip()); }

}  // namespace tessaly::economy
