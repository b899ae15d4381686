/*
 * Offers two presets of drops and plays them in one colour or in several. Both ways end in `Play`,
 * which places the node and sets the colours before it starts the particle system. When the system
 * stops, the node may destroy itself.
 */
#include "gameplay/hud/click_particle_controllor.h"

#include "engine/core/hsv.h"
#include "shell/theme/art.h"

namespace tessaly::gameplay {
namespace {

constexpr float kNeighbouringHue = 0.95f;

}  // namespace

ParticleSettings ClickParticleControllor::Sprinkle() {
  return {
      .sprite = theme::GetSprite("ui/circle"),
      .duration = 0.1f,
      .burst = 12,
      .shape = EmitterShape::Ring,
      .shapeSize = Vec2(28),
      .lifetime = {0.4f, 0.65f},
      .speed = {180, 420},
      .size = {9, 20},
      .sizeOverLife = Curve::Blended({{0.3f, 1}, {1, 0.2f}}),
      .gravity = {0, -200},
      .drag = 5,
  };
}

// Only the values set here differ. Sprite, duration, ring, drag and shrinking come from
// `Sprinkle`, so a change to those there changes both.
ParticleSettings ClickParticleControllor::Shower() {
  ParticleSettings shower = Sprinkle();
  shower.burst = 36;
  shower.shapeSize = Vec2(60);
  shower.lifetime = {0.6f, 1.1f};
  shower.speed = {220, 720};
  shower.size = {10, 26};
  shower.gravity = {0, -360};
  return shower;
}

ClickParticleControllor::ClickParticleControllor(Node& node, ParticleSettings settings,
                                                 float defaultScale)
    : Component(node),
      _particles(node.Add<ParticleSystem>(std::move(settings))),
      _defaultScale(defaultScale) {
  _particles.SetOnStopped([this] { OnParticleSystemStopped(); });
}

void ClickParticleControllor::PlaySingleColorParticle(float canvasScale, Vec2 position, Color color,
                                                      bool autoDispose) {
  Play(canvasScale, position, color, autoDispose);
}

void ClickParticleControllor::PlayMultiColorParticle(float canvasScale, Vec2 position, Color color,
                                                     bool autoDispose) {
  const Hsv own = Hsv::Of(color);
  const Hsv accent = Hsv::Of(theme::kAccent);
  // Each number is the upper end of a band: the accent up to 0.2, the colour itself up to 0.8, its
  // neighbour up to 1. The accent takes the brightness of the colour, so it stays dark among dark
  // drops.
  const Gradient colors = Gradient::Fixed({
      {0.2f, Hsv{accent.h, accent.s, own.v}.ToColor()},
      {0.8f, own.ToColor()},
      {1.0f, Hsv{own.h + kNeighbouringHue, own.s, own.v}.ToColor()},
  });
  Play(canvasScale, position, colors, autoDispose);
}

void ClickParticleControllor::Play(float canvasScale, Vec2 position, Gradient colors,
                                   bool autoDispose) {
  _autoDispose = autoDispose;
  node().SetScale(_defaultScale * canvasScale);
  node().SetAnchoredPosition(position);
  _particles.settings().startColor = std::move(colors);
  _particles.Play();
}

void ClickParticleControllor::OnParticleSystemStopped() {
  // The flag is read when the system stops, so the latest `Play` decides. Destroying the node also
  // ends this component, so nothing may follow.
  if (_autoDispose) node().Destroy();
}

}  // namespace tessaly::gameplay
