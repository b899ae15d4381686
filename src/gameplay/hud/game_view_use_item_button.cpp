/*
 * Reports clicks with the item's type and keeps the badge in step with the stock and the VIP
 * state. Once start-up is complete, changes of either lead to `UpdateVisual`, which works out the
 * whole badge afresh.
 */
#include "gameplay/hud/game_view_use_item_button.h"

#include "economy/privileges/privilege_service.h"
#include "engine/tween/tweens.h"
#include "frame/boot/bootstrap.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/hud/hud_messages.h"
#include "gameplay/items/item_stock.h"

namespace tessaly::gameplay {
namespace {

constexpr float kPulseStepSeconds = 0.3f;

}  // namespace

GameViewUseItemButton::GameViewUseItemButton(Node& node, ItemType itemType, const Badges& badges,
                                             bool noAds)
    : EntityComponent(node), _itemType(itemType), _badges(badges), _noAds(noAds) {
  Handle<ClickEvent>([this] { Bubble(GameViewUseItemClickEvent{.itemType = _itemType}); });
  // A constructor cannot await, so the task runs on its own, and the badge stays as it was built
  // until start-up is complete.
  FollowStock().Detach();
}

Task<> GameViewUseItemButton::FollowStock() {
  co_await Bootstrap::complete();
  UpdateVisual();
  ListenWhenReady(*this);
  StockOf(_itemType).stateChangeListeners.Connect(*this, [this](auto&) { UpdateVisual(); });
}

EventHandlerBindings GameViewUseItemButton::GetHandlerBindings() {
  return {Bind<PrivilegeStateChanged>(&GameViewUseItemButton::UpdateVisual)};
}

void GameViewUseItemButton::UpdateVisual() {
  const bool vip = economy::IsVip();
  const int count = std::max(StockOf(_itemType).count(), 0);
  // A stock of 0 offers a video, but shows "0" with `_noAds` and the special image for a VIP. A
  // stock of 3 shows "3".
  const bool offersVideo = !vip && count == 0 && !_noAds;
  _badges.watchImage.SetActive(offersVideo);
  // The container holds both the count and the special image, so it has to be on for either.
  _badges.numberContainer.SetActive(!offersVideo);
  _badges.specialImage.SetActive(vip);
  _badges.countText.node().SetActive(!vip);
  _badges.countText.SetText(std::to_string(count));
}

void GameViewUseItemButton::ShowHintTips() {
  _pulse.Kill();
  const Sequence pulse(*this);
  const auto scaleTo = [&](float scale) {
    pulse.Append(TweenScale(node(), scale, kPulseStepSeconds).SetEase(Ease::InOutQuad));
  };
  // At least one pulse, even if the setting is 0. With 2 the scale goes 1.2, 0.8, 1.2, 0.8 and
  // back to 1, in five steps of 0.3 seconds.
  const int times = std::max(Framework::globalConfig().Twinkle_Animation_Times_Bulb, 1);
  for (int i = 0; i < times; ++i) {
    scaleTo(1.2f);
    scaleTo(0.8f);
  }
  scaleTo(1);
  _pulse = pulse;
}

}  // namespace tessaly::gameplay
