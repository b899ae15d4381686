/*
 * Builds the catalogue from constant tables and delivers what the player chooses from it. Init
 * turns kProducts into price contracts under their keys, and the stocking methods look those up to
 * fill the two shelves. PurchaseItem works on the items of these shelves, so it needs a finished
 * Init, which also sets _transactionService.
 */
#include "economy/shop/shop_model.h"

#include "economy/privileges/transaction_manager.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/sdk/sdk_container.h"
#include "shell/popups/touch_block.h"

namespace tessaly::economy {
namespace {

constexpr std::string_view kCurrency = "USD";

struct Product {
  const char* key;
  const char* id;
  PurchaseType kind;
  float price;
};

// A key that the two tables below use must appear here, or the lookup with at() throws during
// loading.
constexpr Product kProducts[] = {
    {"VIP_BILLING_YEARLY", "kestra_subscribe_yearly", PurchaseType::Subscribe, 69.99f},
    {"VIP_BILLING_MONTHLY", "kestra_subscribe_monthly", PurchaseType::Subscribe, 9.99f},
    {"VIP_BILLING_WEEKLY", "kestra_subscribe_weekly", PurchaseType::Subscribe, 4.99f},
    {"HINT_X6", "kestra_hint_6", PurchaseType::Consumable, 0.99f},
    {"HINT_X18", "kestra_hint_18", PurchaseType::Consumable, 1.99f},
    {"HINT_X48", "kestra_hint_48", PurchaseType::Consumable, 3.99f},
    {"HINT_X108", "kestra_hint_108", PurchaseType::Consumable, 6.99f},
};

struct Subscription {
  const char* key;
  SubscribeType period;
  int discountPercent;
  const char* clickType;
};

// The prices above are already reduced, and the percentage serves to work back to the original:
// monthly at 50 turns 9.99 into 19.98, and yearly at 20 reads as 80 percent off.
constexpr Subscription kSubscriptions[] = {
    {"VIP_BILLING_WEEKLY", SubscribeType::Weekly, 100, "1"},
    {"VIP_BILLING_MONTHLY", SubscribeType::Monthly, 50, "2"},
    {"VIP_BILLING_YEARLY", SubscribeType::Yearly, 20, "3"},
};

struct HintPack {
  const char* key;
  int count;
  DiscountType badge;
  int discountPercent;
};

// Runs from the smallest pack to the largest, which is the order on the shelf and the one in which
// ShopLayout counts its tiers.
constexpr HintPack kHintPacks[] = {
    {"HINT_X6", 6, DiscountType::None, 100},
    {"HINT_X18", 18, DiscountType::Popular, 100},
    {"HINT_X48", 48, DiscountType::PercentOff, 50},
    {"HINT_X108", 108, DiscountType::PercentOff, 61},
};

}  // namespace

FieldBase::StorageJob ShopModel::BuildLoadTask() {
  return [this] { return Init(); };
}

// Reports the click before the delivery and the success after it; listeners tell the two apart by
// isClick and succeeded. The item must not be null, as it is dereferenced for the delivery.
Task<bool> ShopModel::PurchaseItem(const ShopItem* item) {
  Fire(IAPPurchaseExecuted{.item = item, .isClick = true});
  Deliver(*item);
  Fire(IAPPurchaseExecuted{.item = item, .succeeded = true});
  // A hint pack has no click type and skips this event. The monthly pack sends "2", with the
  // number of popup shows so far.
  if (const std::string type = GetItemClickType(item); !type.empty()) {
    Fire(SubscribePurchased{type, subscriptionPresentCounter, item});
  }
  Fire(ShowToastMessage{ShowToastMessage::MessageType::PurchaseSucceeded});
  co_return true;
}

std::string ShopModel::GetItemClickType(const ShopItem* item) const {
  for (const Subscription& subscription : kSubscriptions) {
    if (item == _subscribeShelf.value().GetItem(subscription.period)) return subscription.clickType;
  }
  return {};
}

Task<> ShopModel::Init() {
  co_await Framework::ServiceReady<SDKContainer>();
  _transactionService = &Framework::Service<TransactionManager>();
  for (const Product& product : kProducts) {
    _purchaseContracts[product.key] =
        std::make_shared<PriceContract>(product.id, product.kind, kCurrency, product.price);
  }
  StockSubscribeShelf();
  StockHintShelf();
}

void ShopModel::StockSubscribeShelf() {
  SubscribeShelf::Items packs;
  for (const Subscription& subscription : kSubscriptions) {
    auto pack = std::make_unique<VIPPack>(_purchaseContracts.at(subscription.key));
    pack->discountPercent = subscription.discountPercent;
    packs.emplace(subscription.period, std::move(pack));
  }
  // The shelf takes over the packs, while the views keep bare pointers to them. Stocking again
  // would destroy the packs that those point to.
  _subscribeShelf.emplace(std::move(packs));
}

void ShopModel::StockHintShelf() {
  _hintShelf.emplace("Hint");
  for (const HintPack& pack : kHintPacks) {
    _hintShelf->AddItem(std::make_unique<Hints>(_purchaseContracts.at(pack.key), pack.count,
                                                pack.badge, pack.discountPercent));
  }
}

void ShopModel::Deliver(const ShopItem& item) {
  // Stays in scope until the last contract has been handed over.
  const shell::TouchBlock block(Framework::Service<shell::PopupManager>(),
                                shell::TouchBlock::Animated);
  for (const ContractPtr& contract : item.deliverContracts()) {
    _transactionService->DoTransaction(contract);
  }
}

}  // namespace tessaly::economy
