#pragma once

#include <string>

#include "economy/shop/shelves.h"
#include "economy/shop/subscribe_layout.h"
#include "economy/shop/zooming_popup.h"

namespace tessaly::economy {

/// The VIP offer: three billing periods side by side, of which the monthly one is selected at every
/// show, and one button that takes the selected one. It is pushed with the `ViewType` that it is
/// opened from.
class SubscribeView final : public ZoomingPopup {
 public:
  explicit SubscribeView(Node& node) : SubscribeView(node, SubscribeLayout::Build(node)) {}

  void SetVisable(bool visable) override;
  void ClosePopupFunc() override;

 private:
  SubscribeView(Node& node, const SubscribeLayout& layout);

  void OnCloseEvent(shell::CloseEvent& event) override;
  Task<> OnPurchase();

  void Show();
  void InitUI();
  void SetItemSelected(SubscribeType period);
  void ReportGuide(std::string action) const;

  SubscribeLayout _layout;
  bool _uiInitialized = false;
  const ShopItem* _currentItem = nullptr;
};

}  // namespace tessaly::economy
