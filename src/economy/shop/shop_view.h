#pragma once

#include "economy/shop/shop_layout.h"
#include "economy/shop/zooming_popup.h"

namespace tessaly::economy {

struct Purchase;

/// The shop: a VIP banner above the hint packs. It is pushed with the `ViewType` that it is opened
/// from, and builds its shelves when it is first shown. The banner advertisement makes way for it.
class ShopView final : public ZoomingPopup {
 public:
  explicit ShopView(Node& node) : ShopView(node, ShopLayout::Build(node)) {}

  void SetVisable(bool visable) override;

 private:
  ShopView(Node& node, const ShopLayout& layout);

  void Update() override;
  void OnPurchase(Purchase& purchase);
  void OnUpdateLayout() { FitContent().Detach(); }

  void Show();
  void Hide();
  void InitUI();
  Task<> FitContent();

  ShopLayout _layout;
  bool _uiInitialized = false;
};

}  // namespace tessaly::economy
