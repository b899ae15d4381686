/*
 * Runs two idle timers and shows a prompt when they pass their configured limits. Update advances
 * the timers, tries both prompts and then applies resets from the shop or from touches, so such a
 * reset first counts in the next frame. Flags hold each prompt to one showing per idle stretch,
 * and counters cap the showings overall.
 */
#include "gameplay/items/idle_prompts.h"

#include "economy/ads/advertisement_service.h"
#include "economy/privileges/privilege_service.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/hud/game_view_use_item_button.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::gameplay {

void IdlePrompts::Update() {
  _noPaintTime += Time::delta();
  _noSelectTime += Time::delta();
  PulseWhenDue();
  OfferWhenDue();
  if (Framework::Service<shell::PopupManager>().IsOpen(PopupType::Shop)) {
    ResetNoPaintTime(Trigger::NoOperation);
  }
  if (Input::Get().touchCount() > 0) ResetNoPaintTime(Trigger::NoTouch);
}

void IdlePrompts::ResetNoPaintTime(Trigger trigger) {
  const auto painting =
      static_cast<Trigger>(Framework::globalConfig().Twinkle_Animation_Happen_Bulb);
  // Force and the configured trigger re-arm the pulse. Any other trigger except NoSelect is
  // ignored here.
  if (trigger == Trigger::Force || trigger == painting) {
    _noPaintTime = 0;
    _hintTipsShowed = false;
  } else if (trigger == Trigger::NoSelect) {
    _noSelectTime = 0;
    // While the offer is on the screen its flag stays set, so that a new selection cannot bring up
    // a second one.
    if (!_newWatchButtonShowing) _newWatchButtonShowed = false;
  }
}

void IdlePrompts::OnCloseWatchButton() {
  // This must come before the NoSelect reset, which re-arms the offer only when none is showing.
  _newWatchButtonShowing = false;
  ResetNoPaintTime(Trigger::Force);
  ResetNoPaintTime(Trigger::NoSelect);
}

void IdlePrompts::PulseWhenDue() {
  const GlobalConfig& config = Framework::globalConfig();
  if (_hintTipsShowed || _noPaintTime <= static_cast<float>(config.Twinkle_Animation_Start_Bulb) ||
      _hintTipsShowTimes >= config.CloudCtrl_Twinkle_Animation_Limit_Bulb) {
    return;
  }
  _hintButton.ShowHintTips();
  _hintTipsShowed = true;
  ++_hintTipsShowTimes;
}

void IdlePrompts::OfferWhenDue() {
  const Remote_DoubleHintState& rule = Framework::globalConfig().remote_DoubleHintState;
  // The smaller timer decides, so both waits must be over: with a limit of 20, 30 seconds without
  // selecting and 12 without painting are not enough.
  const bool due = !_newWatchButtonShowed && _newWatchButtonShowTimes < rule.limit_time &&
                   std::min(_noSelectTime, _noPaintTime) > static_cast<float>(rule.wait_time);
  // Nothing is marked or counted on this way out, so a due offer is tried again each frame until
  // an ad is there.
  if (!due || economy::IsVip() ||
      !Framework::Service<economy::AdvertisementService>().HasAd(AdvertisementType::Rewarded)) {
    return;
  }
  _newWatchButtonShowed = true;
  _newWatchButtonShowing = true;
  ++_newWatchButtonShowTimes;
  Fire(ShowRewardedAdPromoteButton{.time = static_cast<float>(rule.show_time)});
  Fire(RewardedVideoEntryPresented{.source = "2hint"});
}

}  // namespace tessaly::gameplay
