/*
 * Draws one palette swatch as a single mesh and runs its animations. A setter writes to one of the
 * template graphics in _parts, and RefreshMesh carries the change into the mesh. Tweens drive the
 * scale, while per-frame routines make the ring and the sideways slide chase _progress and
 * _targetX, so a target may change while they run. ResetState must come before a swatch is used
 * again, and SetFillColor before SetProgress.
 */
#include "gameplay/palette/picture_group_item.h"

#include "engine/async/wait.h"
#include "engine/core/hsv.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "frame/framework.h"
#include "gameplay/hud/click_particle_controllor.h"
#include "shell/mesh/vertices_builder.h"
#include "shell/theme/theme.h"

namespace tessaly::gameplay {
namespace {

constexpr float kSelectedScale = 1.05f;
constexpr float kNormalScale = 0.85f;
constexpr float kHoldScale = 0.92f;

constexpr float kProgressAlpha = 0.5f;
constexpr float kBackgroundAlpha = 0.3f;
constexpr float kLeastProgress = 0.001f;

/// Copies a changed piece into the swatch's mesh.
void RefreshMesh(Graphic& piece) { piece.node().Get<shell::VerticesBuilder>()->Refresh(true); }

void Tint(Graphic& piece, Color color) {
  piece.SetColor(color);
  RefreshMesh(piece);
}

}  // namespace

PictureGroupItem::PictureGroupItem(Node& node, int index, std::string_view font)
    : VerticesRenderer(node), _parts(SwatchLayout::Build(node, index, font)), _index(index) {
  SetTexture(_parts.colorPalette.sprite().texture);
  GenerateMesh();
  ResetState();
}

Color PictureGroupItem::LabelColorOn(Color fill) {
  const auto [hue, saturation, value] = Hsv::Of(fill);
  // From yellow to cyan, colours look lighter than their value says.
  const bool luminous = hue > 0.125f && hue < 0.5277778f;
  // A yellow-green at value 0.9 and saturation 0.5 passes the wider test and gets ink, while a red
  // with the same two numbers fails saturation < 0.2 and gets white.
  const bool light = luminous ? value > 0.95f || (value > 0.8f && saturation < 0.6f)
                              : value > 0.8f && saturation < 0.2f;
  return light ? theme::kInk : theme::kWhite;
}

void PictureGroupItem::SetFillColor(Color color) {
  Tint(_parts.colorPalette, color);
  Tint(_parts.progresser, color.WithAlpha(kProgressAlpha));
  Tint(_parts.background, color.WithAlpha(kBackgroundAlpha));
  Tint(_parts.text, LabelColorOn(color));
}

void PictureGroupItem::SetProgress(float progress) {
  _progress = progress;
  const bool begun = progress >= kLeastProgress;
  Tint(_parts.progresser, fillColor().WithAlpha(begun ? kProgressAlpha : 0));
  if (!begun) return;

  // Off screen the ring jumps. On screen a running routine reads _progress each frame, so no
  // second one is started.
  if (!node().activeInHierarchy()) {
    ShowProgress(progress);
  } else if (!_progressAnimation.running()) {
    _progressAnimation = StartRoutine(AnimateProgress());
  }
}

void PictureGroupItem::ShowProgress(float amount) {
  _parts.progresser.SetFillAmount(amount);
  RefreshMesh(_parts.progresser);
}

Routine PictureGroupItem::AnimateProgress() {
  float velocity = 0;
  while (true) {
    const float next = SmoothDamp(animatedProgress(), _progress, velocity, 0.2f, 4, Time::delta());
    // The difference is signed, so a lowered target ends the loop at once: from 0.6 down to 0.2 it
    // is about -0.4, and the ring jumps to 0.2.
    if (_progress - next < kLeastProgress) break;
    ShowProgress(next);
    co_await NextFrame();
  }
  ShowProgress(_progress);
}

void PictureGroupItem::Select() {
  _selected = true;
  ScaleTo(kSelectedScale, 0.3f, Ease::OutBack);
}

void PictureGroupItem::Unselect() {
  _selected = false;
  ScaleTo(kNormalScale, 0.3f, Ease::OutBack);
}

// Relative to the size at rest: 0.92 × 1.05 = 0.966 if selected, 0.92 × 0.85 = 0.782 if not.
void PictureGroupItem::Hold() { ScaleTo(kHoldScale * restingScale(), 0.2f, Ease::OutQuad); }

void PictureGroupItem::Release() { ScaleTo(restingScale(), 0.2f, Ease::OutBack); }

float PictureGroupItem::restingScale() const { return _selected ? kSelectedScale : kNormalScale; }

void PictureGroupItem::ScaleTo(float scale, float seconds, Ease ease) {
  _scaleAnimation.Kill();
  _scaleAnimation = TweenScale(node(), scale, seconds).SetEase(ease);
}

Task<> PictureGroupItem::PlayRemoveAnimation() {
  constexpr float kBurstScale = 10;
  const auto burst = [this] {
    _parts.particleControllor.PlayMultiColorParticle(kBurstScale, Vec2(0), fillColor(), false);
  };
  // Undoes the node's scale: at 0.1 the holder gets 10. The shrinking stops at 0.1, so there is no
  // division by zero.
  const auto keepBurstSize = [this](float) { _parts.burstHolder.SetScale(1 / node().scale().x); };

  node().SetAsLastSibling();
  _scaleAnimation.Kill();
  // The burst comes at 0.5 s, the fade ends at 0.7 s and the task completes at 0.9 s.
  const Tween vanishing = Sequence(*this)
                              .Append(TweenScale(node(), 0.8f, 0.2f))
                              .Append(TweenScale(node(), 1.3f, 0.3f).SetEase(Ease::OutCubic))
                              .AppendCallback(burst)
                              .Append(TweenScale(node(), 0.1f, 0.2f).SetEase(Ease::InCubic))
                              .Join(TweenAlpha(*this, 0, 0.2f).SetEase(Ease::InCubic))
                              .Join(Tween(*this, 0.2f, keepBurstSize))
                              .AppendInterval(0.2f);
  // A sequence of its own, so that the returned task need not wait for the last drops. ResetState
  // kills it with the item's other tweens, or it would hide a swatch that was reused within 2.4 s.
  Sequence(*this).InsertCallback(2.4f, [this] {
    SetVisable(false);
    StopAllRoutines();
  });
  return vanishing.finished();
}

void PictureGroupItem::AddXOffset(float offset) {
  // A slide under way keeps its target, so two offsets of -120 from 500 lead to 260 wherever the
  // swatch is by then.
  if (!_positionAnimation.running()) _targetX = node().anchoredPosition().x;
  _targetX += offset;

  const bool animated = Framework::globalConfig().remote_ColoringEffect.is_brush_open();
  if (!animated || !node().activeInHierarchy()) {
    _positionAnimation.Stop();
    node().SetAnchoredX(_targetX);
  } else if (!_positionAnimation.running()) {
    _positionAnimation = StartRoutine(Slide());
  }
}

Routine PictureGroupItem::Slide() {
  float velocity = 0;
  while (true) {
    const float x =
        SmoothDamp(node().anchoredPosition().x, _targetX, velocity, 0.25f, 3000, Time::delta());
    if (std::abs(_targetX - x) < 1) break;
    node().SetAnchoredX(x);
    co_await NextFrame();
  }
  node().SetAnchoredX(_targetX);
}

// Running animations end first, since they would write over the values set below. Position and
// visibility are left alone; AddItem sets both.
void PictureGroupItem::ResetState() {
  KillTweens(*this);
  _scaleAnimation.Kill();
  StopAllRoutines();
  _parts.particleControllor.node().Get<ParticleSystem>()->Clear();

  node().SetScale(kNormalScale);
  SetColor(theme::kWhite);
  _selected = false;
  _progress = 0;
  ShowProgress(kLeastProgress);
}

void PictureGroupItem::Populate(std::vector<Vertex>& vertices) {
  // A hidden swatch adds no vertices, but its node stays active.
  if (!_visible) return;
  VerticesRenderer::Populate(vertices);
  const float fade = alpha();
  for (Vertex& vertex : vertices) vertex.color.a *= fade;
}

}  // namespace tessaly::gameplay
