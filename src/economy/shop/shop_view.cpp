/*
 * Runs the shop popup: showing it builds the shelves once, asks for a fit at the end of the frame,
 * zooms in and hides the banner advertisement. A Purchase arrives with its item filled in by the
 * item view that it passed through, and goes on to ShopModel.
 */
#include "economy/shop/shop_view.h"

#include "economy/ads/advertisement_service.h"
#include "economy/shop/shop_model.h"
#include "economy/shop/views/shelf_views.h"
#include "engine/async/wait.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "shell/widgets/layout_messages.h"

namespace tessaly::economy {

ShopView::ShopView(Node& node, const ShopLayout& layout)
    : ZoomingPopup(node, PopupType::Shop, layout.shopScrollRect, layout.group), _layout(layout) {
  Handle<Purchase>(&ShopView::OnPurchase);
  Handle<shell::UpdateLayout>(&ShopView::OnUpdateLayout);
}

void ShopView::SetVisable(bool visable) { visable ? Show() : Hide(); }

void ShopView::Update() {
  _layout.headerBackground.SetVisible(_layout.contentRect.anchoredPosition().y > 1);
}

void ShopView::OnPurchase(Purchase& purchase) {
  if (purchase.item) Framework::Model<ShopModel>().PurchaseItem(purchase.item).Detach();
}

void ShopView::Show() {
  PopupBase::SetVisable(true);
  InitUI();
  FitContent().Detach();
  Fire(IapViewShown{location(), PopupType::Shop});
  ZoomIn();
  Framework::Service<AdvertisementService>().HideBanner();
}

void ShopView::Hide() {
  ZoomOut();
  if (location() == ViewType::GameView) {
    Framework::Service<AdvertisementService>().ShowBanner(AdvertisementService::kColoringBanner);
  }
}

void ShopView::InitUI() {
  // The exchange returns the old flag, so the first call builds and later ones leave. The model
  // must have loaded by then, as its shelf getters throw before that.
  if (std::exchange(_uiInitialized, true)) return;
  auto& model = Framework::Model<ShopModel>();
  _layout.AddSubscribeShelf().SetData(model.subscribeShelf());
  _layout.AddHintShelf().SetData(model.hintShelf());
}

Task<> ShopView::FitContent() {
  // Waits so that views shown or hidden during this frame count in the measured height.
  co_await EndOfFrame();
  _layout.FitShelves();
}

}  // namespace tessaly::economy
