#pragma once

#include <deque>
#include <functional>
#include <string>

#include "frame/events/economy_events.h"
#include "frame/events/event_listener.h"
#include "shell/popups/popup_base.h"

namespace tessaly::economy {

class CommonNotiController;
class RatingNotification;
class UrgeNotiControllor;
struct Purchase;

/// One prompt in the queue.
struct NotificationUnit {
  NotificationType notificationType{};
  std::string Title;
  std::string Content;
  std::shared_ptr<GameReward> reward;
  /// May be empty.
  std::function<void()> confirmCallback;
  bool isShowing = false;
};

/// Keeps prompts from piling up. `PushNotification` queues one; `ShowNotificationPopup` or a change
/// of page shows the oldest, and closing that shows the next.
///
/// It shows itself and is never on the popup stack, so it belongs above the other popups in the
/// scene, and answering a prompt leaves the popup under it open.
class NotificationPopup final : public shell::PopupBase, public IGlobalEventListener {
 public:
  explicit NotificationPopup(Node& node);

  void TryShowNotification();
  /// `result` says whether the player confirmed. Returns false if no prompt was showing.
  bool TryClosePopup(bool result);

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void OnPushNotification(const PushNotification& push);
  void OnCloseEvent(shell::CloseEvent& message) override;
  Task<> OnPurchase(Purchase purchase);

  void HidePanels();
  void ShowRating(std::string source);
  void OfferPremium();
  void WithdrawOffer();

  RatingNotification& _rating;
  UrgeNotiControllor& _urge;
  CommonNotiController& _restartConfirm;
  std::deque<NotificationUnit> _queue;
};

}  // namespace tessaly::economy
