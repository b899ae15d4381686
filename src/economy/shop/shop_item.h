#pragma once

#include <string>
#include <vector>

#include "economy/shop/price_contract.h"
#include "frame/events/event_listener.h"
#include "frame/model/state_change_notifier.h"

namespace tessaly::economy {

/// The badge that an item wears.
enum class DiscountType { None = 0, BestValue = 1, Popular = 2, PercentOff = 3 };

/// One offer of the catalogue: a price, and what the player gets for it. Its listeners hear when
/// `available` may have changed.
class ShopItem : public IStateChangeNotifier {
 public:
  ShopItem(PricePtr purchaseContract, std::vector<ContractPtr> deliverContracts)
      : _purchaseContract(std::move(purchaseContract)),
        _deliverContracts(std::move(deliverContracts)) {}
  virtual ~ShopItem() = default;

  const PriceContract& purchaseContract() const { return *_purchaseContract; }
  /// In the order of delivery.
  const std::vector<ContractPtr>& deliverContracts() const { return _deliverContracts; }
  /// Whether it is on offer now.
  virtual bool available() const { return true; }
  float decimal_discount() const { return static_cast<float>(discountPercent) / 100; }
  bool discounted() const { return discountPercent < 100; }

  DiscountType discountType = DiscountType::None;
  /// The price as a percentage of the original price, so 100 is no discount.
  int discountPercent = 100;
  std::string description;

 private:
  PricePtr _purchaseContract;
  std::vector<ContractPtr> _deliverContracts;
};

/// The VIP privilege, on offer until the player has it.
class VIPPack final : public ShopItem, public Owner, public IGlobalEventListener {
 public:
  explicit VIPPack(PricePtr purchaseContract);

  bool available() const override;

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void OnPrivilegeChanged() { NotifyValueChange(); }
};

/// A pack of hints.
class Hints final : public ShopItem {
 public:
  Hints(PricePtr purchaseContract, int count, DiscountType type, int percent);
};

}  // namespace tessaly::economy
