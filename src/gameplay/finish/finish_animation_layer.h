#pragma once

#include "engine/tween/tween.h"
#include "gameplay/finish/finish_animation_layout.h"
#include "shell/popups/popup_base.h"

namespace tessaly::gameplay {

/// A celebration that washes over the screen and says how many pictures the player has completed.
/// Pushed with `ViewType::GameView` it plays, and bubbles `GameFinishAnimationFullScreenEvent` and
/// then `GameFinishAnimationCompleteEvent`; pushed with anything else it shows how that ends.
///
/// The game goes straight to the level-clear screen, so only a `PopupTrigger` would open this.
class FinishAnimationLayer final : public shell::PopupBase {
 public:
  explicit FinishAnimationLayer(Node& node);

  static int completedPicturesCount();

  void SetVisable(bool visable) override;

 private:
  /// `canvas` is the size of the screen in design units.
  void Prepare(Vec2 canvas);
  void Rise(const Sequence& timeline, Vec2 canvas);
  void Celebrate(const Sequence& timeline, Vec2 canvas);
  void Recede(const Sequence& timeline, Vec2 canvas);
  void ShowEndState(Vec2 canvas);

  /// Exchanges the rising sheets for the ground and the ribbon, or the other way round.
  void ShowGround(bool shown, Vec2 canvas);
  void PlaceRibbon(Vec2 scale, float degrees, float y);
  void SetWaveSpeed(float speed);

  FinishAnimationLayout _parts;
};

}  // namespace tessaly::gameplay
