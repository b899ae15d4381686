#pragma once

#include "engine/particles/particle_system.h"

namespace tessaly::gameplay {

/// A burst of paint drops, in a colour that is chosen when it is played. It gives its node the
/// particle system.
class ClickParticleControllor final : public Component {
 public:
  /// A few drops, for one region.
  static ParticleSettings Sprinkle();
  /// A ring of many, for a whole colour.
  static ParticleSettings Shower();

  ClickParticleControllor(Node& node, ParticleSettings settings, float defaultScale = 1);

  /// The node takes the scale `defaultScale` × `canvasScale`, and the anchored position. With
  /// `autoDispose` it is destroyed when the last drop has gone.
  void PlaySingleColorParticle(float canvasScale, Vec2 position, Color color, bool autoDispose);
  /// Among the drops of the colour are some pink ones, and some of a neighbouring hue.
  void PlayMultiColorParticle(float canvasScale, Vec2 position, Color color, bool autoDispose);

 private:
  void Play(float canvasScale, Vec2 position, Gradient colors, bool autoDispose);
  void OnParticleSystemStopped();

  ParticleSystem& _particles;
  float _defaultScale;
  bool _autoDispose = false;
};

}  // namespace tessaly::gameplay
