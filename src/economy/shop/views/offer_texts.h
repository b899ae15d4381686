#pragma once

// How the views word an offer.

#include <string>

#include "economy/shop/shelves.h"

namespace tessaly::economy {

/// "$4.99".
std::string PriceText(const ShopItem& item);
/// The same, before the discount.
std::string OriginalPriceText(const ShopItem& item);
/// "50% OFF", or empty without a discount.
std::string DiscountText(const ShopItem& item);
/// What the item's badge says; empty if it wears none.
std::string BadgeText(const ShopItem& item);
/// "Weekly".
std::string PeriodText(SubscribeType period);

}  // namespace tessaly::economy
