#pragma once

#include "app/boot/boot_config.h"
#include "engine/scene/node.h"

namespace tessaly::shell {
class OpeningView;
}

namespace tessaly::app {

/// The component whose creation starts the game. It sets the start-up sequence going, and runs the
/// few things that are timed from the moment the main scene appears.
class Booter final : public Component, public IBootConfig {
 public:
  Booter(Node& node, images::DynamicAtlas& dynamicAtlas, shell::OpeningView& openingView)
      : Component(node), _dynamicAtlas(dynamicAtlas), _openingView(openingView) {}

  images::DynamicAtlas& dynamicAtlas() const override { return _dynamicAtlas; }
  shell::OpeningView& openingView() const { return _openingView; }
  /// Seconds of game time since its first frame.
  float mainTimer() const { return _mainTimer; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  Routine HideSplash();
  Routine AsyncPlayLaunchAnimation();
  Routine AsyncInitLocalize();

  images::DynamicAtlas& _dynamicAtlas;
  shell::OpeningView& _openingView;
  float _mainTimer = 0;
};

}  // namespace tessaly::app
