/*
 * Handles clicks on the two buttons that trade a video for hints. Both wait for the video, stop
 * there if it reports no success, and otherwise let `GrantHints` play the animation and add the
 * hints before they fire `RewardEarned`.
 */
#include "gameplay/rewards/reward_triggers.h"

#include "economy/ads/advertisement_service.h"
#include "economy/privileges/privilege_service.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/hud/animation_controllor.h"
#include "shell/popups/popup_base.h"

namespace tessaly::gameplay {
namespace {

Task<bool> ShowVideo(const economy::RewardedRequest& request) {
  return Framework::Service<economy::AdvertisementService>().ShowVideo(request);
}

/// The hints count once they have flown to their button.
Task<> GrantHints(int count, AnimationType animation) {
  // Without an animator on hand, the hints are added at once.
  if (auto* animator = AnimationControllor::Instance())
    co_await animator->PlayUIAnimation(animation);
  Fire(IncreaseItem{.itemType = ItemType::AutoFind, .itemCount = count});
}

}  // namespace

GameViewWatchButton::GameViewWatchButton(Node& node, WatchButtonType watchButtonType)
    : EntityComponent(node), _watchButtonType(watchButtonType) {
  Handle<ClickEvent>(&GameViewWatchButton::OnClickEvent);
  ListenWhenReady(*this);
}

EventHandlerBindings GameViewWatchButton::GetHandlerBindings() {
  return {Bind<PictureBegan>(&GameViewWatchButton::UpdateVisual)};
}

void GameViewWatchButton::UpdateVisual() {
  // Runs again at each `PictureBegan`, so a change of VIP state or configuration shows from the
  // next picture on.
  const bool oldIsRetired = economy::IsVip() || Framework::globalConfig().useNewWatchButton();
  node().SetActive(_watchButtonType == WatchButtonType::new_Button || !oldIsRetired);
}

Task<> GameViewWatchButton::OnClickEvent() {
  if (!co_await ShowVideo(economy::AquireHintPromoted{})) co_return;
  co_await GrantHints(2, AnimationType::GotHint2);
  Fire(RewardEarned{"2hints"});
}

TrippleRewardTrigger::TrippleRewardTrigger(Node& node) : EntityComponent(node) {
  Handle<ClickEvent>(&TrippleRewardTrigger::OnClickEvent);
}

Task<> TrippleRewardTrigger::OnClickEvent() {
  if (!co_await ShowVideo(economy::AquireHintTrippled{})) co_return;
  // Sent before the hints fly, so that the popup fades meanwhile. If the player has closed it
  // during the video, it swallows this event, and the hints are granted all the same.
  Bubble(shell::CloseEvent{});
  co_await GrantHints(3, AnimationType::GotHint3);
  Fire(RewardEarned{"ngift"});
  Fire(RewardEarned{"giftbox"});
}

}  // namespace tessaly::gameplay
