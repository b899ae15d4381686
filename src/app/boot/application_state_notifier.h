#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace tessaly::app {

/// Tells the bus when the game goes to the background and when it is back, and then offers the
/// advertisement service the chance of an interstitial.
class ApplicationStateNotifier final : public Component {
 public:
  using Component::Component;

 private:
  void OnCreate() override;
  Task<> OnApplicationPause(bool paused);

  /// Runs while the game is in the background.
  std::optional<Stopwatch> _timer;
};

}  // namespace tessaly::app
