#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace tessaly::tracking {

/// Counts the player's first half hour in the game, over launches, and fires `NewUserGameTime` at
/// 20, 25 and 30 minutes. Then it switches itself off. Only the time is stored, so each run fires
/// the marks that it finds passed once more, one to a frame.
class NewUserGameTimer : public Component {
 public:
  using Component::Component;

 private:
  void OnStart() override;
  void Update() override;

  void CheckTimer(float timer);
  void SaveGameTime() const;

  /// Seconds in the game, and since they were last stored.
  float _timer = 0;
  float _saveTimer = 0;
  std::size_t _marksFired = 0;
};

}  // namespace tessaly::tracking
