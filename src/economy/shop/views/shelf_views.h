#pragma once

#include <vector>

#include "economy/shop/views/item_views.h"

namespace tessaly::economy {

/// Deals the items of a shelf out to a fixed set of item views.
class ShopViewListShelfItem final : public Component {
 public:
  ShopViewListShelfItem(Node& node, std::vector<ShopViewShopItem*> myItems)
      : Component(node), _myItems(std::move(myItems)) {}

  /// Views beyond the shelf's last item are left as they are.
  void SetData(const ListShelf& shelf);

 private:
  std::vector<ShopViewShopItem*> _myItems;
};

/// The shop's VIP banner, which goes once the player is a VIP. It offers the one billing period
/// that remote configuration chooses; under a remote layout that it does not know, it offers none.
class ShopViewSubscribeShelfItem final : public EntityComponent {
 public:
  ShopViewSubscribeShelfItem(Node& node, Text& buttonText);

  void SetData(SubscribeShelf& shelf);

 private:
  void InitSubscribeType();
  void OnShelfChanged() { node().SetActive(_data->available()); }
  void OnPurchase(Purchase& purchase);

  Text& _buttonText;
  SubscribeShelf* _data = nullptr;
  const ShopItem* _item = nullptr;
};

}  // namespace tessaly::economy
