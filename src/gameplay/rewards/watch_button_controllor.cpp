/*
 * Runs a countdown on a button that events bring out and take away. OnShow sets the timer and
 * starts two groups of tweens, one that brings the parts in and one that keeps them moving. Update
 * waits until the first group raises _isShowing, then drains the ring, hides the button and fires
 * the hide event. A tap only zeroes the timer, so it ends on the same path as a countdown that has
 * run out.
 */
#include "gameplay/rewards/watch_button_controllor.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "frame/entity/pointer_events.h"
#include "frame/framework.h"
#include "gameplay/rewards/spin.h"

namespace tessaly::gameplay {

WatchButtonControllor::WatchButtonControllor(Node& node)
    : EntityComponent(node), _parts(PromotedButtonLayout::Build(node)) {
  Handle<ClickEvent>([this] { _timer = 0; });
  SetHiddenLook({0.1f, 0.5f});
  ListenWhenReady(*this);
}

EventHandlerBindings WatchButtonControllor::GetHandlerBindings() {
  return {Bind<ShowRewardedAdPromoteButton>(&WatchButtonControllor::OnShow),
          Bind<ResetRewardedAdPromoteButton>(&WatchButtonControllor::OnReset)};
}

void WatchButtonControllor::OnShow(const ShowRewardedAdPromoteButton& event) {
  Log::Info("Show Watch !!");
  if (_isShowing || !Framework::globalConfig().useNewWatchButton()) return;
  _timer = _countTime = event.time;
  _parts.Style1_CountDownImage.SetFillAmount(1);
  PlayShowAnimation();
  PlayIdleAnimations();
}

// Hide lowers _isShowing, so Update fires no hide event after a reset.
void WatchButtonControllor::OnReset() {
  _timer = _countTime = 0;
  _parts.Style1_CountDownImage.SetFillAmount(1);
  Hide();
}

void WatchButtonControllor::Update() {
  if (!_isShowing) return;
  // With a time of 10 and 4 seconds gone, the ring is filled to 6 / 10 = 0.6. A time of 0 skips
  // this branch, so nothing is divided by zero.
  if (_timer > 0) {
    _timer -= Time::delta();
    _parts.Style1_CountDownImage.SetFillAmount(_timer / _countTime);
    return;
  }
  _parts.Style1_CountDownImage.SetFillAmount(0);
  Hide();
  Fire(HideRewardedAdPromoteButton{});
}

void WatchButtonControllor::PlayShowAnimation() {
  const auto arrive = [this] {
    _parts.ParticleLong.Play();
    _parts.ButtonStyle1.SetBlocksTouches(true);
    _isShowing = true;
  };
  Node& ring = _parts.Style1_CountDownImage.node();

  _sequence.Kill();
  _sequence =
      Sequence(*this)
          .Insert(0, TweenAlpha(_parts.ButtonStyle1, 1, 0.2f))
          .Insert(0, TweenScale(_parts.Style1_BackGroundImage, 1, 0.2f).SetEase(Ease::Linear))
          .Insert(0.1f, TweenScale(_parts.Style1_HintImage, 1, 0.5f).SetEase(Ease::OutBack))
          .Insert(0.1f, TweenScale(ring, 1, 0.2f).SetEase(Ease::OutBack))
          .InsertCallback(0.3f, arrive)
          .Insert(0.3f, TweenScale(_parts.Style1_WatchImage, 1, 0.4f).SetEase(Ease::OutBack))
          .Insert(0.3f, TweenScale(_parts.Style1_NumberImage, 1, 0.5f));
}

void WatchButtonControllor::PlayIdleAnimations() {
  // OnShow can come again before _isShowing is raised, and a second set of loops would then work
  // on the same nodes.
  KillTweens(_idleAnimations);
  Spin(_idleAnimations, _parts.Style1_BackGroundImage, 8);
  // The delay of 0.8 outlasts the hint's entrance, which ends at 0.1 + 0.5 = 0.6, so the two never
  // scale it at once.
  Sequence(_idleAnimations)
      .Append(TweenScale(_parts.Style1_HintImage, 1.2f, 0.8f).SetEase(Ease::Linear))
      .Append(TweenScale(_parts.Style1_HintImage, 1, 0.8f).SetEase(Ease::Linear))
      .SetDelay(0.8f)
      .SetLoops(Tween::kForever);
}

void WatchButtonControllor::Hide() {
  _isShowing = false;
  // The entrance has to stop first, or its callback could raise _isShowing again during the fade.
  _sequence.Kill();
  _sequence =
      TweenAlpha(_parts.ButtonStyle1, 0, 0.3f).OnComplete([this] { SetHiddenLook(Vec2(0.5f)); });
}

void WatchButtonControllor::SetHiddenLook(Vec2 backgroundScale) {
  KillTweens(_idleAnimations);
  _parts.ParticleLong.Stop();
  _parts.ButtonStyle1.SetAlpha(0);
  _parts.ButtonStyle1.SetBlocksTouches(false);
  _parts.Style1_BackGroundImage.SetScale(backgroundScale);
  _parts.Style1_HintImage.SetScale(0.1f);
  _parts.Style1_CountDownImage.node().SetScale(0.1f);
  _parts.Style1_NumberImage.SetScale(0.01f);
  _parts.Style1_WatchImage.SetScale(0.01f);
}

}  // namespace tessaly::gameplay
