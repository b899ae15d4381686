/*
 * Defines two kinds of item by what they hand over: the VIP privilege, or a number of `AutoFind`
 * items. Only the VIP pack follows the privilege.
 */
#include "economy/shop/shop_item.h"

#include "economy/privileges/privilege_service.h"
#include "frame/events/global_event_service.h"

namespace tessaly::economy {

VIPPack::VIPPack(PricePtr purchaseContract)
    : ShopItem(std::move(purchaseContract),
               {std::make_shared<PrivilegeDeliverContract>(PrivilegeType::VIP)}) {
  ListenWhenReady(*this);
}

// Asked afresh each time. The service records a grant before it announces it, so a listener
// already gets the new answer.
bool VIPPack::available() const { return !IsVip(); }

EventHandlerBindings VIPPack::GetHandlerBindings() {
  return {Bind<PrivilegeStateChanged>(&VIPPack::OnPrivilegeChanged)};
}

Hints::Hints(PricePtr purchaseContract, int count, DiscountType type, int percent)
    : ShopItem(std::move(purchaseContract), {std::make_shared<ItemDeliverContract>(
                                                ItemType::AutoFind, count, /*recoverable=*/true)}) {
  discountType = type;
  // The percentage is only stored; the price contract is passed on as it came.
  discountPercent = percent;
}

}  // namespace tessaly::economy
