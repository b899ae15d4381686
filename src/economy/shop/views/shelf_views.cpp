/*
 * Feeds shelf data into existing views. The banner's `SetData` chooses an item before it first
 * updates its own visibility, and `OnPurchase` later puts that item into the message a click sent
 * up.
 */
#include "economy/shop/views/shelf_views.h"

#include "economy/shop/views/offer_texts.h"
#include "frame/framework.h"

namespace tessaly::economy {

void ShopViewListShelfItem::SetData(const ListShelf& shelf) {
  // The shorter side sets the limit: five items and three views show the first three items.
  const std::size_t count = std::min(shelf.items().size(), _myItems.size());
  for (std::size_t index = 0; index < count; ++index) {
    _myItems[index]->SetData(shelf.items()[index].get());
  }
}

ShopViewSubscribeShelfItem::ShopViewSubscribeShelfItem(Node& node, Text& buttonText)
    : EntityComponent(node), _buttonText(buttonText) {
  Handle<Purchase>(&ShopViewSubscribeShelfItem::OnPurchase);
}

void ShopViewSubscribeShelfItem::SetData(SubscribeShelf& shelf) {
  _data = &shelf;
  shelf.stateChangeListeners.Connect(*this, [this](auto&) { OnShelfChanged(); });
  InitSubscribeType();
  OnShelfChanged();
}

void ShopViewSubscribeShelfItem::InitSubscribeType() {
  const GlobalConfig& config = Framework::globalConfig();
  if (config.remote_StorePremiumUI != 1 && config.remote_StorePremiumUI != 2) return;

  const int combo = config.remote_PremiumCombo;
  const bool namesPeriod = combo >= 1 && combo <= 3;
  // Combos 1 to 3 become the enum values 0 to 2. Any other number falls back to Weekly, and the
  // button then names no period.
  const auto period = namesPeriod ? static_cast<SubscribeType>(combo - 1) : SubscribeType::Weekly;
  _item = _data->GetItem(period);
  _buttonText.SetText((namesPeriod ? PeriodText(period) : "") + " " + PriceText(*_item));
}

void ShopViewSubscribeShelfItem::OnPurchase(Purchase& purchase) {
  // Without a chosen item, the message keeps what it carried.
  if (_item) purchase.item = _item;
}

}  // namespace tessaly::economy
