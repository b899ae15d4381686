#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tessaly::shell {

/// Draws the eye to a button: it swells twice, then a gleam crosses it, again and again. Add it to
/// a node that has its size and its face already. It owns that node's scale, so a button that also
/// shrinks when pressed does that on another node.
class PulseAndShine : public Component {
 public:
  /// Starts over, or stops with everything at rest.
  void PlayAnimation(bool isOn);

 protected:
  struct Rhythm {
    float pulseSeconds;
    float shineSeconds;
    Ease shineEase;
    float pauseSeconds;
  };

  PulseAndShine(Node& node, const Rhythm& rhythm);

 private:
  Rhythm _rhythm;
  Node& _shineBar;
  float _shineStartX;
  float _shineEndX;
};

/// The slower of the two, which plays when its owner says so.
class LoopShine final : public PulseAndShine {
 public:
  explicit LoopShine(Node& node) : PulseAndShine(node, {0.6f, 0.8f, Ease::InQuad, 1}) {}
};

/// The livelier one, which plays for as long as it is enabled.
class ZoomAndShine final : public PulseAndShine {
 public:
  explicit ZoomAndShine(Node& node) : PulseAndShine(node, {0.5f, 0.5f, Ease::OutQuad, 0}) {}

 private:
  void OnEnable() override { PlayAnimation(true); }
  void OnDisable() override { PlayAnimation(false); }
};

}  // namespace tessaly::shell
