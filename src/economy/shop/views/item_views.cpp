/*
 * Ties items to the cards that show them. SetData fills a view and subscribes it to its item; when
 * availability may have changed, the view shows or hides its node and bubbles UpdateLayout, which
 * ShopView answers by fitting the shelves again. A Purchase that passes through gets the view's
 * item written into it, so ShopView needn't know which card was pressed.
 */
#include "economy/shop/views/item_views.h"

#include "economy/shop/views/offer_texts.h"
#include "shell/theme/art.h"
#include "shell/widgets/layout_messages.h"

namespace tessaly::economy {
namespace {

struct PeriodLook {
  const char* frame;
  const char* decor;
  const char* discountBackground;
  Color discountText;
};

constexpr PeriodLook kSelectedLook{"shop/frame_light", "shop/decor_on", "shop/discount_on",
                                   theme::kWhite};
constexpr PeriodLook kNormalLook{"shop/frame_normal", "shop/decor_off", "shop/discount_off",
                                 Color::FromBytes(241, 111, 111)};

}  // namespace

ShopViewShopItem::ShopViewShopItem(Node& node, const PriceLabels& labels)
    : EntityComponent(node), _labels(labels) {
  Handle<Purchase>(&ShopViewShopItem::OnPurchase);
}

void ShopViewShopItem::SetData(ShopItem* item) {
  // Lets go of the old item first, or its changes would go on driving this view.
  if (_data) _data->stateChangeListeners.Disconnect(*this);
  _data = item;
  node().SetActive(item && item->available());
  if (!item) return;

  item->stateChangeListeners.Connect(*this, [this](auto&) { OnShopItemChanged(); });
  UpdatePriceText();
}

std::string ShopViewShopItem::GetPriceText() const { return _data ? PriceText(*_data) : ""; }

std::string ShopViewShopItem::GetOriginalPriceText() const {
  return _data ? OriginalPriceText(*_data) : "";
}

void ShopViewShopItem::UpdatePriceText() {
  _labels.text.SetText(GetPriceText());
  _labels.originalText.SetText(GetOriginalPriceText());
  // Without a discount the original price equals the current one, so it is hidden.
  _labels.originalText.node().SetActive(_data && _data->discounted());
}

void ShopViewShopItem::OnShopItemChanged() {
  // There is an item whenever this runs, as SetData connects the handler for an item and
  // disconnects it before a change.
  node().SetActive(_data->available());
  Bubble(shell::UpdateLayout{});
}

void ShopViewSingleBagItemDeliverContractShopItem::SetData(ShopItem* item) {
  ShopViewShopItem::SetData(item);
  if (!item) return;

  // Either step throws if the item doesn't fit: at(0) when it has no contract, the cast when the
  // first one isn't an ItemDeliverContract.
  const auto& hints = dynamic_cast<const ItemDeliverContract&>(*item->deliverContracts().at(0));
  _layout.count.SetText("×" + std::to_string(hints.itemCount));
  _layout.badge.Say(BadgeText(*item));
}

void ShopViewSubscribeItem::SetData(ShopItem* item) {
  ShopViewShopItem::SetData(item);
  if (item) _layout.discount.Say(DiscountText(*item));
}

void ShopViewSubscribeItem::SetBillingType(SubscribeType billingType) {
  _billingType = billingType;
  _layout.period.SetText(PeriodText(billingType));
  UpdatePriceText();
}

void ShopViewSubscribeItem::SetSelected(bool selected) {
  // Both looks set the same four parts, so nothing of the former state remains.
  const PeriodLook& look = selected ? kSelectedLook : kNormalLook;
  _layout.Frame.SetSprite(theme::GetSprite(look.frame));
  _layout.decor.SetSprite(theme::GetSprite(look.decor));
  _layout.discount.background.SetSprite(theme::GetSprite(look.discountBackground));
  _layout.discount.text.SetColor(look.discountText);
}

}  // namespace tessaly::economy
