/*
 * Plays the celebration as one timeline of about three seconds, or shows its final state at once.
 * `SetVisable` first clears what an earlier showing left, then either calls `ShowEndState`, or
 * sets the start values in `Prepare` and lets `Rise`, `Celebrate` and `Recede` add to the same
 * sequence, at times counted from its start. At `kCoveredAt` the risen sheets are exchanged for
 * the grounds and a hugely enlarged ribbon, which then shrinks into its place.
 */
#include "gameplay/finish/finish_animation_layer.h"

#include <fmt/core.h>

#include "economy/guides/engagement.h"
#include "engine/tween/tweens.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"
#include "shell/root/root_messages.h"

namespace tessaly::gameplay {
namespace {

constexpr float kCoveredAt = 1.2f;
constexpr float kRecedesAt = 2.25f;
constexpr float kWaveSpeed = 3;
constexpr float kTextY = 50;
constexpr Vec2 kRibbonScale{2, 1};
/// Of the screen's height, above its middle.
constexpr float kRibbonLevel = 0.2f;
/// The trail's emitter grows to this many times its first width, and then spans the screen.
constexpr float kTrailSpread = 110;

}  // namespace

FinishAnimationLayer::FinishAnimationLayer(Node& node)
    : PopupBase(node, PopupType::GameFinishAnimation), _parts(BuildFinishAnimation(node)) {}

int FinishAnimationLayer::completedPicturesCount() {
  return economy::Engagement::user_PaintSum_Count();
}

void FinishAnimationLayer::SetVisable(bool visable) {
  // The timeline is tied to this layer. Were it left running, its callbacks would still bubble
  // events and switch parts after the layer is hidden or shown again.
  KillTweens(*this);
  for (ParticleSystem* particles : {&_parts.particleController, &_parts.burstParticleController,
                                    &_parts.backgroundParticleController}) {
    particles->Stop();
    particles->Clear();
  }
  PopupBase::SetVisable(visable);
  if (!visable) return;

  const Vec2 canvas = Framework::Service<ResolutionManager>().CurrentResolution();
  const auto* location = dataAs<ViewType>();
  if (!location || *location != ViewType::GameView) return ShowEndState(canvas);

  Prepare(canvas);
  const Sequence timeline(*this);
  Rise(timeline, canvas);
  Celebrate(timeline, canvas);
  Recede(timeline, canvas);
}

void FinishAnimationLayer::Prepare(Vec2 canvas) {
  // An earlier `Recede` ran the waves down to 0 and the sheets kept their full height, so a second
  // showing needs all of this set back.
  SetWaveSpeed(kWaveSpeed);
  ShowGround(false, canvas);
  _parts.background_1.SetSizeDelta({0, 0});
  _parts.background_2.SetSizeDelta({0, 0});

  const float bottom = -0.5f * canvas.y;
  Text& text = _parts.textRenderer;
  text.node().SetActive(true);
  // Heights count from the middle: on a canvas 2000 high, `bottom` is -1000 and the text climbs
  // from -1050 to 50.
  text.node().SetAnchoredY(bottom - 50);
  text.node().SetScale(0.1f);
  text.SetAlpha(0);
  text.SetText(fmt::format("{0} pics \n completed!", completedPicturesCount()));

  _parts.particleController.node().SetAnchoredY(bottom - 700);
  _parts.particleController.settings().shapeSize.x = canvas.x / kTrailSpread;
  _parts.particleController.Play();
  _parts.burstParticleController.node().SetAnchoredY(bottom - 100);
  _parts.backgroundParticleController.settings().shapeSize = canvas;
}

void FinishAnimationLayer::Rise(const Sequence& timeline, Vec2 canvas) {
  for (Node* sheet : {&_parts.background_1, &_parts.background_2}) {
    timeline.Insert(0,
                    TweenSizeDelta(*sheet, {0, canvas.y + 300}, kCoveredAt).SetEase(Ease::InCubic));
  }
  ParticleSystem& trail = _parts.particleController;
  // Runs long after this method has returned. The capture stays good because `trail` refers to the
  // layout's particle system, not to a local object.
  const auto setWidth = [&trail](float width) { trail.settings().shapeSize.x = width; };
  Node& text = _parts.textRenderer.node();
  Node& burst = _parts.burstParticleController.node();
  // Text and burst travel together from 0.45 to 1.15 and so arrive just before the cover at 1.2;
  // the burst goes off at 0.95, still on its way.
  timeline
      .Insert(0, TweenAnchoredY(trail.node(), canvas.y + 100, kCoveredAt).SetEase(Ease::InCubic))
      .Insert(0, TweenValue(trail, canvas.x / kTrailSpread, canvas.x, 1.1f, setWidth)
                     .SetEase(Ease::InExpo))
      .Insert(0.45f, TweenAnchoredY(text, kTextY, 0.7f).SetEase(Ease::InQuart))
      .Insert(0.45f, TweenScale(text, 1, 0.7f).SetEase(Ease::InQuart))
      .Insert(0.45f, TweenAlpha(_parts.textRenderer, 1, 0.3f))
      .Insert(0.45f, TweenAnchoredY(burst, kTextY, 0.7f).SetEase(Ease::InQuart))
      .InsertCallback(0.95f, [this] { _parts.burstParticleController.Play(); });
}

void FinishAnimationLayer::Celebrate(const Sequence& timeline, Vec2 canvas) {
  const auto cover = [this, canvas] {
    _parts.backgroundParticleController.Play();
    ShowGround(true, canvas);
    // At this scale the ribbon, 300 high, measures 3000. It has the same accent colour as
    // `background_2`, which is switched off in the same step.
    PlaceRibbon({2.8f, 10}, 45, 0);
  };
  Node& text = _parts.textRenderer.node();
  timeline.InsertCallback(kCoveredAt, cover)
      .Insert(kCoveredAt, TweenScale(text, 1.05f, 0.1f).SetEase(Ease::OutSine))
      .Insert(kCoveredAt + 0.1f, TweenScale(text, 1, 0.15f).SetEase(Ease::InSine))
      .InsertCallback(1.95f, [this] { Bubble(shell::GameFinishAnimationFullScreenEvent{}); });
}

void FinishAnimationLayer::Recede(const Sequence& timeline, Vec2 canvas) {
  constexpr float kSeconds = 0.8f;
  Node& ribbon = _parts.background_5;
  // The ribbon comes to rest at 3.05 and the waves at 3.25, but the completion event goes out at
  // 2.65, so its receivers must expect movement.
  timeline.Insert(kRecedesAt, TweenScale(ribbon, kRibbonScale, kSeconds))
      .Insert(kRecedesAt, TweenRotation(ribbon, 0, kSeconds))
      .Insert(kRecedesAt, TweenAnchoredY(ribbon, kRibbonLevel * canvas.y, kSeconds))
      .Insert(kRecedesAt, TweenAlpha(_parts.textRenderer, 0, kSeconds))
      .Insert(kRecedesAt,
              TweenValue(*this, kWaveSpeed, 0, 1, [this](float speed) { SetWaveSpeed(speed); }))
      .InsertCallback(2.65f, [this] {
        _parts.textRenderer.node().SetActive(false);
        Bubble(shell::GameFinishAnimationCompleteEvent{});
      });
}

// Sets directly what `Recede` moves towards, so a new end value there is needed here too.
void FinishAnimationLayer::ShowEndState(Vec2 canvas) {
  _parts.textRenderer.node().SetActive(false);
  ShowGround(true, canvas);
  PlaceRibbon(kRibbonScale, 0, kRibbonLevel * canvas.y);
  SetWaveSpeed(0);
}

void FinishAnimationLayer::ShowGround(bool shown, Vec2 canvas) {
  for (Node* sheet : {&_parts.background_1, &_parts.background_2}) sheet->SetActive(!shown);
  for (Node* ground : {&_parts.background_3, &_parts.background_4, &_parts.background_5}) {
    ground->SetActive(shown);
  }
  // Together 1.01 of the height: at 2000 the grounds are 620 and 1400 high, and overlap by 20
  // instead of leaving a gap.
  _parts.background_3.SetHeight(0.31f * canvas.y);
  _parts.background_4.SetHeight(0.7f * canvas.y);
}

void FinishAnimationLayer::PlaceRibbon(Vec2 scale, float degrees, float y) {
  _parts.background_5.SetScale(scale);
  _parts.background_5.SetRotation(degrees);
  _parts.background_5.SetAnchoredPosition({0, y});
}

void FinishAnimationLayer::SetWaveSpeed(float speed) {
  _parts.wavesTop.speed = _parts.wavesDown.speed = speed;
}

}  // namespace tessaly::gameplay
