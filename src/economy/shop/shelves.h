#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/shop_item.h"

namespace tessaly::economy {

/// How often a subscription is billed.
enum class SubscribeType { Weekly = 0, Monthly = 1, Yearly = 2 };

/// Items in a row, under a title.
class ListShelf {
 public:
  explicit ListShelf(std::string title) : _title(std::move(title)) {}

  const std::string& title() const { return _title; }
  const std::vector<std::unique_ptr<ShopItem>>& items() const { return _items; }
  void AddItem(std::unique_ptr<ShopItem> item) { _items.push_back(std::move(item)); }

 private:
  std::string _title;
  std::vector<std::unique_ptr<ShopItem>> _items;
};

/// The VIP packs, one for each billing period. Like them it is on offer until the player has the
/// privilege, and tells its listeners of every grant.
class SubscribeShelf final : public Owner,
                             public IGlobalEventListener,
                             public IStateChangeNotifier {
 public:
  using Items = std::map<SubscribeType, std::unique_ptr<ShopItem>>;

  explicit SubscribeShelf(Items items);

  bool available() const;
  /// Null if it has none for that period.
  ShopItem* GetItem(SubscribeType type) const;

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void OnPrivilegeChanged() { NotifyValueChange(); }

  Items _items;
};

}  // namespace tessaly::economy
