/*
 * Keeps the VIP packs by billing period, and passes every change of privilege on to its own
 * listeners, who can then ask `available` again.
 */
#include "economy/shop/shelves.h"

#include "economy/privileges/privilege_service.h"
#include "frame/events/global_event_service.h"

namespace tessaly::economy {

SubscribeShelf::SubscribeShelf(Items items) : _items(std::move(items)) { ListenWhenReady(*this); }

bool SubscribeShelf::available() const { return !IsVip(); }

ShopItem* SubscribeShelf::GetItem(SubscribeType type) const {
  const auto found = _items.find(type);
  // The shelf keeps ownership, so the pointer must not be used after the shelf is gone.
  return found == _items.end() ? nullptr : found->second.get();
}

EventHandlerBindings SubscribeShelf::GetHandlerBindings() {
  return {Bind<PrivilegeStateChanged>(&SubscribeShelf::OnPrivilegeChanged)};
}

}  // namespace tessaly::economy
