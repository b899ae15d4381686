#pragma once

#include <functional>
#include <vector>

#include "engine/particles/gradient.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tessaly::inline engine {

/// Each particle draws its own value between the two.
struct RandomRange {
  float min = 0, max = 0;
};

enum class EmitterShape {
  Box,   ///< Anywhere within `shapeSize`; of no size, it is a point.
  Disc,  ///< Anywhere within the ellipse of that size, on the side that the particle flies to.
  Ring,  ///< The same, but on its edge.
};

/// Lengths are in design units, times in seconds, angles in degrees anticlockwise from the right.
struct ParticleSettings {
  Sprite sprite;  ///< Without one, particles are squares.

  float duration = 1;  ///< Of one run of emitting.
  bool loop = false;
  int burst = 0;   ///< Emitted at the start of each run.
  float rate = 0;  ///< Emitted each second, throughout the run.
  int maxParticles = 500;

  EmitterShape shape = EmitterShape::Box;
  Vec2 shapeSize{0};
  /// Particles stay where they are in the parent's space when the emitter moves, and form a trail.
  bool leaveBehind = false;

  RandomRange lifetime{1, 1};
  RandomRange direction{0, 360};
  RandomRange speed{100, 100};
  RandomRange size{16, 16};  ///< The width.
  RandomRange rotation;
  RandomRange spin;  ///< Each second.

  /// Read at the moment of the run at which a particle is emitted. A burst is spread over all of
  /// it, and so is everything with `randomColor`.
  Gradient startColor{Color{}};
  bool randomColor = false;

  Curve sizeOverLife{1};
  Curve alphaOverLife = Curve::Blended({{0.6f, 1}, {1, 0}});
  Vec2 gravity{0};
  float drag = 0;  ///< Speed falls by the factor e in 1 / drag seconds.
};

/// Emits, moves and draws small sprites about its node's pivot, tinted by the graphic's colour. It
/// waits for Play, and stands still while its node is inactive. Chance comes from a generator that
/// is seeded alike in every run.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(Node& node, ParticleSettings settings = {});

  /// Changes apply from the next frame on.
  ParticleSettings& settings() { return _settings; }

  /// Starts a run from its beginning. Particles that are alive go on.
  void Play();
  /// Ends the emitting; the particles live out their time.
  void Stop() { _emitting = false; }
  /// Removes every particle.
  void Clear();

  /// From Play until the emitting has ended and the last particle has gone.
  bool playing() const { return _playing; }
  int particleCount() const { return static_cast<int>(_particles.size()); }

  /// Called in the frame in which `playing` turns false. It may destroy the node.
  void SetOnStopped(std::function<void()> onStopped) { _onStopped = std::move(onStopped); }

  const Texture* texture() const override { return _settings.sprite.texture.get(); }

 protected:
  void LateUpdate() override;
  void Populate(std::vector<Vertex>& vertices) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void Move(float dt);
  void EmitFor(float dt);
  void Emit(float moment);
  /// Where the emitter is among the particles, in the node's own units.
  Vec2 trailOffset() const;

  ParticleSettings _settings;
  std::vector<Particle> _particles;
  std::function<void()> _onStopped;
  bool _playing = false;
  bool _emitting = false;
  bool _burstDue = false;
  float _runTime = 0;
  float _owed = 0;  ///< The fraction of a particle that the rate has earned so far.
};

}  // namespace tessaly::inline engine
