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
  _parts.countDown.SetFillAmount(1);
  PlayShowAnimation();
  PlayIdleAnimations();
}

void WatchButtonControllor::OnReset() {
  _timer = _countTime = 0;
  _parts.countDown.SetFillAmount(1);
  Hide();
}

void WatchButtonControllor::Update() {
  if (!_isShowing) return;
  if (_timer > 0) {
    _timer -= Time::delta();
    _parts.countDown.SetFillAmount(_timer / _countTime);
    return;
  }
  _parts.countDown.SetFillAmount(0);
  Hide();
  Fire(HideRewardedAdPromoteButton{});
}

void WatchButtonControllor::PlayShowAnimation() {
  const auto arrive = [this] {
    _parts.particles.Play();
    _parts.group.SetBlocksTouches(true);
    _isShowing = true;
  };
  Node& ring = _parts.countDown.node();

  _sequence.Kill();
  _sequence = Sequence(*this)
                  .Insert(0, TweenAlpha(_parts.group, 1, 0.2f))
                  .Insert(0, TweenScale(_parts.background, 1, 0.2f).SetEase(Ease::Linear))
                  .Insert(0.1f, TweenScale(_parts.hint, 1, 0.5f).SetEase(Ease::OutBack))
                  .Insert(0.1f, TweenScale(ring, 1, 0.2f).SetEase(Ease::OutBack))
                  .InsertCallback(0.3f, arrive)
                  .Insert(0.3f, TweenScale(_parts.watch, 1, 0.4f).SetEase(Ease::OutBack))
                  .Insert(0.3f, TweenScale(_parts.number, 1, 0.5f));
}

void WatchButtonControllor::PlayIdleAnimations() {
  KillTweens(_idleAnimations);
  Spin(_idleAnimations, _parts.background, 8);
  Sequence(_idleAnimations)
      .Append(TweenScale(_parts.hint, 1.2f, 0.8f).SetEase(Ease::Linear))
      .Append(TweenScale(_parts.hint, 1, 0.8f).SetEase(Ease::Linear))
      .SetDelay(0.8f)
      .SetLoops(Tween::kForever);
}

void WatchButtonControllor::Hide() {
  _isShowing = false;
  _sequence.Kill();
  _sequence = TweenAlpha(_parts.group, 0, 0.3f).OnComplete([this] { SetHiddenLook(Vec2(0.5f)); });
}

void WatchButtonControllor::SetHiddenLook(Vec2 backgroundScale) {
  KillTweens(_idleAnimations);
  _parts.particles.Stop();
  _parts.group.SetAlpha(0);
  _parts.group.SetBlocksTouches(false);
  _parts.background.SetScale(backgroundScale);
  _parts.hint.SetScale(0.1f);
  _parts.countDown.node().SetScale(0.1f);
  _parts.number.SetScale(0.01f);
  _parts.watch.SetScale(0.01f);
}

}  // namespace tessaly::gameplay
