/*
 * Collects the prompts pushed on the bus and shows them one at a time, the head of the queue being
 * the one on screen. A push by itself shows nothing: a change of game state or a
 * `ShowNotificationPopup` event makes the head appear. Prompts leave through `TryClosePopup`,
 * which hides the panels, takes the head off, runs its callback if the result was positive, and
 * goes on to the next.
 */
#include "economy/notifications/notification_popup.h"

#include "economy/notifications/prompt_panels.h"
#include "economy/notifications/rating_notification.h"
#include "economy/privileges/privilege_service.h"
#include "economy/shop/shop_model.h"
#include "economy/shop/views/purchase_buttons.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::economy {
namespace {

shell::PopupManager& Popups() { return Framework::Service<shell::PopupManager>(); }

}  // namespace

NotificationPopup::NotificationPopup(Node& node)
    : PopupBase(node, PopupType::Notification),
      _rating(node.AddChild("RatingPrompt", false).Add<RatingNotification>()),
      _urge(node.AddChild("UrgePrompt", false).Add<UrgeNotiControllor>()),
      _restartConfirm(node.AddChild("RestartPrompt", false).Add<CommonNotiController>()) {
  node.Stretch();
  BuildRestartPrompt(_restartConfirm.node());
  Handle<Purchase>(&NotificationPopup::OnPurchase);
  ListenWhenReady(*this);
}

EventHandlerBindings NotificationPopup::GetHandlerBindings() {
  return {
      Bind<PushNotification>(&NotificationPopup::OnPushNotification),
      Bind<ShowNotificationPopup>(&NotificationPopup::TryShowNotification),
      Bind<State_OpenedGame>(&NotificationPopup::TryShowNotification),
      Bind<State_InTheLevel>(&NotificationPopup::TryShowNotification),
      Bind<State_BackToMenu>(&NotificationPopup::TryShowNotification),
  };
}

void NotificationPopup::OnPushNotification(const PushNotification& push) {
  _queue.push_back(
      {push.notificationType, push.Title, push.Content, push.reward, push.confirmCallback});
}

void NotificationPopup::TryShowNotification() {
  // A head already on screen is not opened twice. Prompts behind it wait until it is closed.
  if (_queue.empty() || _queue.front().isShowing) return;
  node().SetActive(true);
  NotificationUnit& head = _queue.front();
  // Marked before the switch, because a premium offer closes itself within it, and only a head
  // marked as showing is taken off the queue.
  head.isShowing = true;

  switch (head.notificationType) {
    case NotificationType::RatingStar:
      return ShowRating("score_guide");
    case NotificationType::RatingStarInSetting:
      return ShowRating("setting_feedback");
    case NotificationType::UrgeToStay:
      _urge.SetVisable(true);
      return _urge.SetPercent(head.Content);
    case NotificationType::RestartConfirm:
      return _restartConfirm.SetVisable(true);
    case NotificationType::PremiumGuide:
      return OfferPremium();
    case NotificationType::TopNotification:
      return;
  }
}

void NotificationPopup::ShowRating(std::string source) {
  _rating.SetSource(std::move(source));
  _rating.SetVisable(true);
}

// This prompt has no panel here. It opens the subscription popup and counts as closed at once, so
// that the queue moves on.
void NotificationPopup::OfferPremium() {
  // Asked again at this point, since the player may have become premium while the offer waited.
  // The guard keeps an error in the popup from leaving the offer at the head of the queue.
  if (!IsVip()) {
    RunGuarded([] { Popups().PushType(PopupType::Subscribe, ViewType::PromotionPopup_Premium); });
  }
  TryClosePopup(true);
}

bool NotificationPopup::TryClosePopup(bool result) {
  HidePanels();
  // A head that is still waiting is not removed by a close; it is shown at the end of this method
  // instead.
  const bool wasShowing = !_queue.empty() && _queue.front().isShowing;
  if (wasShowing) {
    // Off the queue first: the callback may well queue a prompt and ask for it.
    const NotificationUnit closed = std::move(_queue.front());
    _queue.pop_front();
    if (result && closed.notificationType == NotificationType::RestartConfirm) WithdrawOffer();
    // Guarded, so that an error in the callback does not keep the next prompt from its turn.
    if (result && closed.confirmCallback) RunGuarded(closed.confirmCallback);
  }

  if (_queue.empty()) {
    node().SetActive(false);
  } else {
    // Has no effect if the callback has already brought the next prompt up.
    TryShowNotification();
  }
  return wasShowing;
}

/// An offer that was waiting in the queue comes up between the restart prompt and the screen that
/// asked for it. The restart closes the top popup, and must find that screen there.
void NotificationPopup::WithdrawOffer() {
  const shell::PopupBase* top = Popups().top();
  if (top && top->popupType() == PopupType::Subscribe) Popups().Pop();
}

void NotificationPopup::HidePanels() {
  _rating.SetVisable(false);
  _urge.SetVisable(false);
  _restartConfirm.SetVisable(false);
}

void NotificationPopup::OnCloseEvent(shell::CloseEvent& message) {
  Capture(message);
  TryClosePopup(message.result);
}

// Taken by value, because the coroutine is suspended during the purchase and a reference could
// outlive the event.
Task<> NotificationPopup::OnPurchase(Purchase purchase) {
  if (!purchase.item) co_return;
  const bool delivered = co_await Framework::Model<ShopModel>().PurchaseItem(purchase.item);
  // The prompt closes with a positive result whether or not the item was delivered, so its
  // callback runs in both cases.
  TryClosePopup(true);
  // Pushed after the prompt has left the queue, to offer the shop when the purchase did not go
  // through.
  if (!delivered) Popups().PushType(PopupType::Shop, ViewType::PromotionPopup_Beginner);
  Fire(SubscribePromotionShown{"store_beginner", "click"});
}

}  // namespace tessaly::economy
