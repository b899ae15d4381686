/*
 * Turns an item's price, discount and badge type into the words on its card. Where a discount or
 * badge has nothing to say the result is empty, and Badge::Say then hides the pill.
 */
#include "economy/shop/views/offer_texts.h"

#include <array>

#include <fmt/core.h>

#include "frame/util/utils.h"
#include "platform/text/localization.h"

namespace tessaly::economy {
namespace {

std::string InCurrency(const PriceContract& price, float amount) {
  return price.currencySymbol() + Utils::FormatDecimalPrice(amount);
}

}  // namespace

std::string PriceText(const ShopItem& item) {
  const PriceContract& price = item.purchaseContract();
  return InCurrency(price, price.decimalPrice());
}

std::string OriginalPriceText(const ShopItem& item) {
  const PriceContract& price = item.purchaseContract();
  // For the monthly pack, 9.99 / 0.5 gives 19.98. The percentage must not be 0, as it is the
  // divisor.
  return InCurrency(price, price.decimalPrice() / item.decimal_discount());
}

std::string DiscountText(const ShopItem& item) {
  if (!item.discounted()) return {};
  // The pattern is a translation, known at run time, so a malformed one throws here instead of
  // failing to compile. A percentage of 61 fills in 39.
  return fmt::format(fmt::runtime(platform::Translate("Popups/Shop/Badge/PercentOff")),
                     100 - item.discountPercent);
}

std::string BadgeText(const ShopItem& item) {
  switch (item.discountType) {
    case DiscountType::BestValue:
      return platform::Translate("Popups/Shop/Badge/BestValue");
    case DiscountType::Popular:
      return platform::Translate("Popups/Shop/Badge/Popular");
    case DiscountType::PercentOff:
      // Still empty if the item has no discount.
      return DiscountText(item);
    case DiscountType::None:
      break;
  }
  return {};
}

std::string PeriodText(SubscribeType period) {
  constexpr std::array kTerms = {
      "Popups/Subscribe/Shelf/Item/Type(Text)/Weekly",
      "Popups/Subscribe/Shelf/Item/Type(Text)/Monthly",
      "Popups/Subscribe/Shelf/Item/Type(Text)/Yearly",
  };
  // The terms must keep the order of SubscribeType; at() throws for a value beyond them.
  return platform::Translate(kTerms.at(static_cast<int>(period)));
}

}  // namespace tessaly::economy
