/*
 * Runs the subscription popup as a choice followed by a confirmation. Clicks on the periods arrive
 * as events and move _currentItem, and the Purchase from the continue button then buys the item
 * that it points to. Show fills the period views from the catalogue the first time, and puts the
 * choice back to monthly whenever it runs.
 */
#include "economy/shop/subscribe_view.h"

#include "economy/shop/shop_model.h"
#include "economy/shop/views/item_views.h"
#include "engine/core/log.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::economy {
namespace {

ShopModel& Catalogue() { return Framework::Model<ShopModel>(); }

}  // namespace

SubscribeView::SubscribeView(Node& node, const SubscribeLayout& layout)
    : ZoomingPopup(node, PopupType::Subscribe, layout.subscribeScrollRect, layout.group),
      _layout(layout) {
  Handle<SubscribeWeeklyClickEvent>([this] { SetItemSelected(SubscribeType::Weekly); });
  Handle<SubscribeMonthlyClickEvent>([this] { SetItemSelected(SubscribeType::Monthly); });
  Handle<SubscribeYearlyClickEvent>([this] { SetItemSelected(SubscribeType::Yearly); });
  Handle<Purchase>(&SubscribeView::OnPurchase);
}

void SubscribeView::SetVisable(bool visable) {
  if (visable) return Show();
  // Differs from "1", "2" and "3", which the same event carries when a period is bought.
  Fire(SubscribeViewButtonClicked{"0"});
  ZoomOut();
}

void SubscribeView::ClosePopupFunc() {
  PopupBase::ClosePopupFunc();
  ReportGuide("close");
  Fire(CloseNotificationPopup{});
}

void SubscribeView::OnCloseEvent(shell::CloseEvent& event) {
  Capture(event);
  ClosePopupFunc();
}

Task<> SubscribeView::OnPurchase() {
  Fire(SubscribeViewButtonClicked{Catalogue().GetItemClickType(_currentItem)});
  Log::Info("Subscribe Purchase Clicked");
  ReportGuide("click");
  // The click has been reported by now even if nothing is selected, in which case its type is
  // empty.
  if (!_currentItem) co_return;
  if (co_await Catalogue().PurchaseItem(_currentItem)) {
    // Reached after a successful delivery; otherwise the popup stays open with its selection.
    Framework::Service<shell::PopupManager>().Pop();
  }
}

void SubscribeView::Show() {
  PopupBase::SetVisable(true);
  Fire(IapViewShown{location(), PopupType::Subscribe});
  // Has to come before the selection, which compares the billing types and reads the items that
  // InitUI sets.
  InitUI();
  SetItemSelected(SubscribeType::Monthly);
  // PurchaseItem reports this count, so a purchase at the first show carries 1.
  ++Catalogue().subscriptionPresentCounter;
  ZoomIn();
}

void SubscribeView::InitUI() {
  if (std::exchange(_uiInitialized, true)) return;
  for (const auto period : {SubscribeType::Weekly, SubscribeType::Monthly, SubscribeType::Yearly}) {
    ShopViewSubscribeItem& view = *_layout.periods[static_cast<int>(period)];
    view.SetData(Catalogue().subscribeShelf().GetItem(period));
    view.SetBillingType(period);
  }
}

// Goes through all the views, so that the former choice loses its look as the new one gains it.
// The billing types differ, so one view matches and its item becomes _currentItem.
void SubscribeView::SetItemSelected(SubscribeType period) {
  for (ShopViewSubscribeItem* view : _layout.periods) {
    const bool chosen = view->billingType() == period;
    view->SetSelected(chosen);
    if (chosen) _currentItem = view->data();
  }
}

void SubscribeView::ReportGuide(std::string action) const {
  if (location() != ViewType::PurchaseGuide) return;
  Fire(SubscribePromotionShown{"premuim", std::move(action)});
}

}  // namespace tessaly::economy
