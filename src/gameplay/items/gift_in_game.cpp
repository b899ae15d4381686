/*
 * Decides once per opened picture whether a gift waits on the progress bar, then watches the fills
 * until it is due. The waiting flag links the steps: InitGiftInGame sets it, and Withdraw clears
 * it together with the bar's display.
 */
#include "gameplay/items/gift_in_game.h"

#include "economy/guides/engagement.h"
#include "economy/privileges/privilege_service.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/hud/gamplay_progresser.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::gameplay {
namespace {

float GiftShare() {
  // The configured rate is a percentage: 40 becomes 0.4, the scale of gameProgress.
  return static_cast<float>(Framework::globalConfig().remote_GiftShow.rate) / 100;
}

}  // namespace

void GiftInGame::InitGiftInGame() {
  const Remote_GiftShow& rule = Framework::globalConfig().remote_GiftShow;
  // A picture reopened beyond the gift's mark gets none, so the same gift does not open again.
  _waiting = rule.open == 1 && !economy::IsVip() && !reached() &&
             std::ssize(_picture.model.regions) >= rule.region &&
             economy::Engagement::user_PaintSum_Count() >= rule.first_pics;
  _progress.SetGiftStatus(_waiting, GiftShare());
}

void GiftInGame::GiftInGameCheck() {
  if (!_waiting || !reached()) return;
  // Clearing the flag first makes later checks return early, so the popup is pushed once.
  Withdraw();
  Framework::Service<shell::PopupManager>().PushType(PopupType::GiftInGame,
                                                     _progress.giftIcon().worldPosition());
  Fire(ShowNotificationPopup{});
  Fire(RewardedVideoEntryPresented{.source = "ngift"});
}

void GiftInGame::Withdraw() {
  _waiting = false;
  _progress.SetGiftStatus(false, 0);
}

bool GiftInGame::reached() const { return _picture.operationRecord.gameProgress() >= GiftShare(); }

}  // namespace tessaly::gameplay
