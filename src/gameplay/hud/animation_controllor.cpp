/*
 * Builds two invisible items, one for hints and one for the bucket, and animates the fitting one
 * on request. Each item keeps its running flight, so a new one can replace it without touching the
 * other item. The instance made last is held weakly in per-run state.
 */
#include "gameplay/hud/animation_controllor.h"

#include "engine/tween/tweens.h"
#include "shell/theme/builders.h"

namespace tessaly::gameplay {
namespace {

constexpr float kStartScale = 0.7f;

struct Latest {
  Weak<AnimationControllor> instance;
};

// A single hint and the bucket both fall through to "x1".
const char* CountLabel(AnimationType type) {
  return type == AnimationType::GotHint3 ? "x3" : type == AnimationType::GotHint2 ? "x2" : "x1";
}

}  // namespace

AnimationControllor::AnimationControllor(Node& node, Node& hintTarget, Node& bucketTarget)
    : Component(node),
      _gotHint(AddItem("GotHint", "ui/bulb", hintTarget)),
      _gotBucket(AddItem("GotBucket", "ui/bucket", bucketTarget)) {
  PerRun<Latest>().instance = this;
}

AnimationControllor* AnimationControllor::Instance() { return PerRun<Latest>().instance.get(); }

AnimationControllor::GainedItem AnimationControllor::AddItem(std::string name,
                                                             std::string_view sprite,
                                                             Node& target) {
  Node& image = ui::Group(node(), std::move(name), ui::Centered(Vec2(280)));
  ui::Art(image, "Glow", ui::Fill(Insets::All(-130)), "ui/glow", theme::kGold);
  ui::Circle(image, "Disc", ui::Fill(), theme::kWhite);
  ui::Art(image, "Item", ui::Fill(Insets::All(48)), sprite);
  Node& badge = ui::Group(image, "Badge", ui::At(Anchor::kBottomRight, {8, 0}, Vec2(100)));
  ui::Circle(badge, "Face", ui::Fill(), theme::kAccent);
  Text& label = ui::Label(badge, "Count", ui::Fill(), "", theme::kTitle.Tinted(theme::kWhite));
  return {image, image.Add<CanvasGroup>(0.0f), label, target};
}

Task<bool> AnimationControllor::PlayUIAnimation(AnimationType type) {
  GainedItem& item = type == AnimationType::GotBucket ? _gotBucket : _gotHint;
  // The old flight has to end before the reset below, or it would go on changing the same alpha,
  // scale and position. Ending it also releases whoever still awaits it.
  item.flight.Kill();
  item.label.SetText(CountLabel(type));
  item.group.SetAlpha(0);
  item.image.SetScale(kStartScale);
  item.image.SetAnchoredPosition(Vec2(0));

  // The first number is the start in seconds. The item fades in from 0.2, springs up from 0.4 to
  // 1.4, then flies until 2.2 and shrinks until 2.4, while it fades out from 1.8 to 2.3. The
  // target's position is read here, so a button that moves later is not followed.
  item.flight = Sequence(*this)
                    .Insert(0.2f, TweenAlpha(item.group, 1, 0.5f))
                    .Insert(0.4f, TweenScale(item.image, 1, 1).SetEase(Ease::OutElastic))
                    .Insert(1.4f, TweenWorldPosition(item.image, item.target.worldPosition(), 0.8f))
                    .Insert(1.4f, TweenScale(item.image, 0.3f, 1))
                    .Insert(1.8f, TweenAlpha(item.group, 0, 0.5f));
  co_await item.flight.finished();
  co_return true;
}

}  // namespace tessaly::gameplay
