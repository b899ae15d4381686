#pragma once

#include <map>
#include <optional>
#include <string>

#include "economy/shop/shelves.h"
#include "frame/model/model_base.h"

namespace tessaly::economy {

class TransactionManager;

/// The catalogue: three VIP subscriptions and four packs of hints. Loading builds it from
/// constants, and it then lasts for the run and stores nothing. No store stands behind it, so an
/// item that the player chooses is delivered without payment.
class ShopModel final : public ModelBase {
 public:
  explicit ShopModel(std::string name = {}) : ModelBase(std::move(name)) {}

  StorageJob BuildLoadTask() override;

  /// The shelves exist once the model has loaded; before that these throw.
  SubscribeShelf& subscribeShelf() { return _subscribeShelf.value(); }
  ListShelf& hintShelf() { return _hintShelf.value(); }

  /// Delivers an item of this catalogue and reports it. True when it has been delivered.
  Task<bool> PurchaseItem(const ShopItem* item);
  /// "1", "2" or "3" for the weekly, monthly or yearly pack, and empty for anything else.
  std::string GetItemClickType(const ShopItem* item) const;

  /// How often the subscription popup has been shown in this run.
  int subscriptionPresentCounter = 0;

 private:
  Task<> Init();
  void StockSubscribeShelf();
  void StockHintShelf();
  void Deliver(const ShopItem& item);

  /// By catalogue key.
  std::map<std::string, PricePtr> _purchaseContracts;
  TransactionManager* _transactionService = nullptr;
  std::optional<SubscribeShelf> _subscribeShelf;
  std::optional<ListShelf> _hintShelf;
};

}  // namespace tessaly::economy
