#pragma once

#include "engine/scene/component.h"

namespace tessaly::shell {

/// The main scene's side of the opening: tells the player, once, when start-up takes so long that
/// the network is the likely cause.
class OpeningView final : public Component {
 public:
  using Component::Component;

  /// Start-up is over: calls off the warning, and fades the opening screen out.
  void Hide();

 private:
  void OnCreate() override;
  Routine NetworkOvertimeNotifier();
};

}  // namespace tessaly::shell
