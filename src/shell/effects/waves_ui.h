#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace tessaly::shell {

/// Makes a graphic ripple: cuts it into small cells and moves their corners in sine waves. The
/// graphic's triangles are taken once, when the effect has started; later changes of its size or
/// colour are not picked up, so fade it with a `CanvasGroup`.
class WavesUI final : public MeshEffect {
 public:
  enum class enumMoveDirection { MoveToLeft, MoveToRight };
  /// The edges that move.
  enum class enumWavesDirection {
    NONE,
    WavesTop,
    WavesBottom,
    WavesTopAndBottom,
    WavesLeft,
    WavesRight,
    WavesLeftAndRight,
    WavesAll,
  };

  using MeshEffect::MeshEffect;

  /// Radians of phase per second.
  float speed = 1;
  /// Cells per 100 units.
  float resolution = 10;
  enumMoveDirection moveDirection = enumMoveDirection::MoveToLeft;
  enumWavesDirection waveDirection = enumWavesDirection::WavesTop;
  /// The amplitude.
  float wavesHeight = 10;
  /// Radians of phase from one edge of the graphic to the other.
  float wavesDistance = 10;
  /// The phase to start with.
  float wavesOffset = 0;

  void ChangeWaveDirection(enumWavesDirection direction) { waveDirection = direction; }
  void ChangeWaveDirection(int direction) {
    waveDirection = static_cast<enumWavesDirection>(direction);
  }

  void ModifyMesh(std::vector<Vertex>& vertices) override;

 private:
  void OnStart() override;
  void Update() override;

  /// How far the point at these fractions of the width and the height moves, in amplitudes.
  Vec2 Displacement(float u, float v) const;

  bool _started = false;
  float _time = 0;
  std::vector<Vertex> _cells;
  std::vector<Vec2> _restPositions;
};

}  // namespace tessaly::shell
