/*
 * Advances live particles once a frame, emits new ones, and builds a quad for each when the
 * vertices are asked for. LateUpdate holds the order: move, emit, mark the vertices stale, then
 * test for the end. Play merely sets flags, so a burst comes with the next LateUpdate. All random
 * numbers come from one shared generator, so an added, dropped or reordered draw changes those
 * that follow, in other systems too.
 */
#include "engine/particles/particle_system.h"

#include <random>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace tessaly::inline engine {
namespace {

struct ParticleChance {
  std::mt19937 generator;  // NOLINT: the same sparks in every run make screenshots comparable.
};

float Pick(RandomRange range) {
  const auto fraction = std::generate_canonical<float, 24>(PerRun<ParticleChance>().generator);
  return Lerp(range.min, range.max, fraction);
}

/// Where a particle starts, in fractions of the emitter's size from its middle.
Vec2 PickStart(EmitterShape shape, Vec2 heading) {
  if (shape == EmitterShape::Box) return {Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  // The root spreads a disc's particles evenly over its area: a draw of 0.25 becomes 0.5, so a
  // quarter of them start within half the radius.
  return heading * 0.5f * (shape == EmitterShape::Disc ? std::sqrt(Pick({0, 1})) : 1);
}

}  // namespace

ParticleSystem::ParticleSystem(Node& node, ParticleSettings settings)
    : Graphic(node), _settings(std::move(settings)) {}

void ParticleSystem::Play() {
  _playing = _emitting = _burstDue = true;
  _runTime = _owed = 0;
}

void ParticleSystem::Clear() {
  _particles.clear();
  SetVerticesDirty();
}

void ParticleSystem::LateUpdate() {
  if (!_playing) return;
  Move(Time::delta());
  if (_emitting) EmitFor(Time::delta());
  SetVerticesDirty();

  if (_emitting || !_particles.empty()) return;
  // Cleared before the callback, which may call Play again or destroy the node; nothing here
  // touches a member afterwards.
  _playing = false;
  // A copy, because the callback may replace itself.
  if (const auto onStopped = _onStopped) onStopped();
}

void ParticleSystem::Move(float dt) {
  const float slowing = std::exp(-_settings.drag * dt);
  for (Particle& particle : _particles) {
    particle.age += dt;
    particle.velocity = (particle.velocity + _settings.gravity * dt) * slowing;
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::EmitFor(float dt) {
  if (std::exchange(_burstDue, false)) {
    const auto count = static_cast<float>(_settings.burst);
    for (int i = 0; i < _settings.burst; ++i) Emit((static_cast<float>(i) + 0.5f) / count);
  }

  const float from = _runTime;
  _runTime += dt;
  // A single run earns only up to its end: at 0.95 of 1 second, a step of 0.1 earns 0.05 seconds
  // of the rate. A loop earns the whole step, since the next run counts from 0.
  _owed += _settings.rate * (_settings.loop ? dt : std::min(dt, _settings.duration - from));
  while (_owed >= 1) {
    // Taken off even when Emit finds the system full, so no backlog builds up. The fraction left
    // carries on: 1.5 a frame gives 1, 2, 1, 2.
    _owed -= 1;
    Emit(InverseLerp(0, _settings.duration, Pick({from, _runTime})));
  }

  if (_runTime < _settings.duration) return;
  _runTime = 0;
  _emitting = _burstDue = _settings.loop;
}

void ParticleSystem::Emit(float moment) {
  if (particleCount() >= _settings.maxParticles) return;
  const float angle = Radians(Pick(_settings.direction));
  const Vec2 heading(std::cos(angle), std::sin(angle));
  const Vec2 trail = trailOffset();
  _particles.push_back({
      .position = trail + PickStart(_settings.shape, heading) * _settings.shapeSize,
      .velocity = heading * Pick(_settings.speed),
      .color = _settings.startColor.At(_settings.randomColor ? Pick({0, 1}) : moment),
      .size = Pick(_settings.size),
      .rotation = Pick(_settings.rotation),
      .spin = Pick(_settings.spin),
      .lifetime = Pick(_settings.lifetime),
  });
}

Vec2 ParticleSystem::trailOffset() const {
  if (!_settings.leaveBehind) return Vec2(0);
  // Emit adds this offset and Populate subtracts its current value, so a node that only moves
  // leaves its particles behind.
  return node().localMatrix().Inverse().Vector(node().localPosition());
}

void ParticleSystem::Populate(std::vector<Vertex>& vertices) {
  const Sprite& sprite = _settings.sprite;
  const Vec2 proportions = sprite ? sprite.size / sprite.size.x : Vec2(1);
  const Vec2 trail = trailOffset();
  for (const Particle& particle : _particles) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const Vec2 size = proportions * particle.size * _settings.sizeOverLife.At(life);
    const Affine place = Affine::Compose(particle.position - trail, particle.rotation, size);
    Color tint = particle.color * color();
    tint.a *= _settings.alphaOverLife.At(life);

    // `at` runs from 0 to 1; taking off a half centres the quad on the particle.
    const auto corner = [&](Vec2 at) {
      return Vertex{Vec3(place.Point(at - 0.5f), Vertex::kImage), tint, sprite.uv.At(at)};
    };
    AppendQuad(vertices, {corner(Anchor::kBottomLeft), corner(Anchor::kTopLeft),
                          corner(Anchor::kTopRight), corner(Anchor::kBottomRight)});
  }
}

}  // namespace tessaly::inline engine
