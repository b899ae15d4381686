#pragma once

#include "engine/tween/tween.h"
#include "shell/widgets/paint_animation_layout.h"

namespace tessaly::shell {

/// The overlay that entertains the player while a bucket fills regions: a splash, the bucket, a
/// brush that paints to and fro, and a progress bar. It covers its parent and is hidden until
/// `Prepare`.
class PaintAnimation final : public Component {
 public:
  explicit PaintAnimation(Node& node);

  /// Shows it. Completes when the bucket and the brush have arrived.
  Task<bool> Prepare();
  /// Keeps the brush painting until `Stop`.
  void Play();
  /// From 0 to 1.
  void UpdateProgress(float progress) { _parts.progressBar.UpdateProgress(progress); }
  /// Fades it out and hides it.
  void Stop();

 private:
  void ResetParts();
  Sequence MoveBrush(const Node& pose, float seconds, Ease ease);
  Tween Stroke();
  Tween ReturnBrush();

  PaintAnimationLayout _parts;
};

}  // namespace tessaly::shell
