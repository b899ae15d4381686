/*
 * Animates the nodes of the layout from marker to marker. Prepare resets them and brings in the
 * bucket and the brush, Play then loops a stroke and its return, and Stop fades everything out.
 * Play should follow a completed Prepare, because the stroke sets out from the second brush state.
 */
#include "shell/widgets/paint_animation.h"

#include "engine/tween/tweens.h"

namespace tessaly::shell {
namespace {

// The trail appears as its mask widens to 165, the width of the picture.
constexpr Vec2 kTrailHidden{0, 200};
constexpr Vec2 kTrailShown{165, 200};

}  // namespace

PaintAnimation::PaintAnimation(Node& node)
    : Component(node), _parts(PaintAnimationLayout::Build(node)) {
  node.SetActive(false);
}

Task<bool> PaintAnimation::Prepare() {
  // The fade-out of the previous bucket may still be running, and would hide this one.
  KillTweens(_parts.fadeGroup);
  // A painting loop that still runs would move the brush and the trail away from their reset
  // places.
  KillTweens(*this);
  ResetParts();
  node().SetActive(true);

  const Vec2 bucketRest = _parts.bucketState2.localPosition();
  co_await Sequence(*this)
      .Append(TweenAlpha(_parts.warp, 1, 0.5f))
      .Join(TweenScale(_parts.warp.node(), 1, 0.5f).SetEase(Ease::OutBack))
      .Insert(0.1f,
              TweenLocalPosition(_parts.bucketContainer, bucketRest, 0.6f).SetEase(Ease::OutBack))
      .AppendCallback([this] { _parts.progressBar.Show(); })
      .Append(MoveBrush(*_parts.brushStates[1], 0.5f, Ease::OutCubic))
      .finished();
  co_return true;
}

void PaintAnimation::Play() {
  // The return ends at the second state with the trail hidden, just where the next stroke begins.
  Sequence(*this).Append(Stroke()).Append(ReturnBrush()).SetLoops(Tween::kForever);
}

void PaintAnimation::Stop() {
  // The brush paints on during the fade. The fade belongs to the group and not to this component,
  // so a new Prepare can cancel it before the callback hides the node.
  TweenAlpha(_parts.fadeGroup, 0, 0.3f).OnComplete([this] {
    KillTweens(*this);
    node().SetActive(false);
  });
}

void PaintAnimation::ResetParts() {
  _parts.progressBar.Reset();
  _parts.fadeGroup.SetAlpha(1);
  _parts.bucketContainer.SetLocalPosition(_parts.bucketState1.localPosition());
  _parts.brush.SetLocalPosition(_parts.brushStates[0]->localPosition());
  _parts.brush.SetRotation(_parts.brushStates[0]->rotation());
  _parts.warp.node().SetScale(0.1f);
  _parts.warp.SetAlpha(0);
  _parts.trailMask.SetSizeDelta(kTrailHidden);
}

Sequence PaintAnimation::MoveBrush(const Node& pose, float seconds, Ease ease) {
  return Sequence(*this)
      .Append(TweenLocalPosition(_parts.brush, pose.localPosition(), seconds).SetEase(ease))
      .Join(TweenRotation(_parts.brush, pose.rotation(), seconds).SetEase(ease));
}

Tween PaintAnimation::Stroke() {
  const Sequence stroke(*this);
  // State 0 is the place out of sight and state 1 the start, where the brush already is.
  for (std::size_t pose = 2; pose < _parts.brushStates.size(); ++pose) {
    const float seconds = 0.1f + 0.066f * static_cast<float>(pose);
    stroke.Append(MoveBrush(*_parts.brushStates[pose], seconds, Ease::Linear));
  }
  // The duration is read before the pause is appended, so the trail is complete when the brush
  // arrives: 0.232 + 0.298 + 0.364 + 0.43 = 1.324 s.
  const Tween trail = TweenSizeDelta(_parts.trailMask, kTrailShown, stroke.duration());
  return stroke.Insert(0, trail.SetEase(Ease::OutSine)).AppendInterval(0.2f).SetEase(Ease::OutSine);
}

Tween PaintAnimation::ReturnBrush() {
  constexpr float kSeconds = 0.6f;
  return MoveBrush(*_parts.brushStates[1], kSeconds, Ease::Linear)
      .Join(TweenSizeDelta(_parts.trailMask, kTrailHidden, kSeconds).SetEase(Ease::Linear))
      .SetEase(Ease::InOutSine);
}

}  // namespace tessaly::shell
