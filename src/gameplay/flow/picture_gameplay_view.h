#pragma once

#include "frame/visible.h"
#include "gameplay/flow/game_view_layout.h"
#include "gameplay/flow/picture_gameplay_controller.h"

namespace tessaly::gameplay {

/// The screen on which a picture is coloured. It covers its parent, and is clear and empty while no
/// picture is started. `ExitGame` bubbles up from its node.
class PictureGameplayView final : public Component, public IVisible {
 public:
  explicit PictureGameplayView(Node& node);

  PictureGameplayController& controller() const { return _controller; }
  const GameViewLayout& layout() const { return _layout; }

  bool visable() const { return node().active(); }
  void SetVisable(bool visable) override { node().SetActive(visable); }

 private:
  GameViewLayout _layout;
  PictureGameplayController& _controller;
};

}  // namespace tessaly::gameplay
