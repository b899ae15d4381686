#pragma once

#include <string>

#include "economy/shop/shelves.h"
#include "economy/shop/views/item_layouts.h"
#include "economy/shop/views/purchase_buttons.h"

namespace tessaly::economy {

/// Shows the price of one item, for as long as that is available, and names the item on every
/// `Purchase` that passes through it.
class ShopViewShopItem : public EntityComponent {
 public:
  ShopViewShopItem(Node& node, const PriceLabels& labels);

  ShopItem* data() const { return _data; }
  /// Null hides the view.
  virtual void SetData(ShopItem* item);

  /// These are empty while it has no item.
  std::string GetPriceText() const;
  std::string GetOriginalPriceText() const;

 protected:
  void UpdatePriceText();

 private:
  void OnShopItemChanged();
  void OnPurchase(Purchase& purchase) { purchase.item = _data; }

  PriceLabels _labels;
  ShopItem* _data = nullptr;
};

/// The card of a hint pack. `tier` counts the packs from the smallest, and sizes the heap of bulbs.
class ShopViewSingleBagItemDeliverContractShopItem final : public ShopViewShopItem {
 public:
  ShopViewSingleBagItemDeliverContractShopItem(Node& node, int tier)
      : ShopViewSingleBagItemDeliverContractShopItem(node, HintPackLayout::Build(node, tier)) {}

  /// The item's first contract must deliver items.
  void SetData(ShopItem* item) override;

 private:
  ShopViewSingleBagItemDeliverContractShopItem(Node& node, const HintPackLayout& layout)
      : ShopViewShopItem(node, layout.prices), _layout(layout) {}

  HintPackLayout _layout;
};

/// One billing period of the subscription popup.
class ShopViewSubscribeItem final : public ShopViewShopItem {
 public:
  explicit ShopViewSubscribeItem(Node& node)
      : ShopViewSubscribeItem(node, PeriodLayout::Build(node)) {}

  void SetData(ShopItem* item) override;
  SubscribeType billingType() const { return _billingType; }
  void SetBillingType(SubscribeType billingType);
  void SetSelected(bool selected);

 private:
  ShopViewSubscribeItem(Node& node, const PeriodLayout& layout)
      : ShopViewShopItem(node, layout.prices), _layout(layout) {}

  PeriodLayout _layout;
  SubscribeType _billingType = SubscribeType::Weekly;
};

}  // namespace tessaly::economy
