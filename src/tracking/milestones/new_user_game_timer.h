#pragma once

#include <cstddef>

#include "engine/scene/component.h"
#include "frame/events/global_event_service.h"

namespace tessaly::tracking {

/// Counts the player's first half hour in the game, over launches, and fires `NewUserGameTime` at
/// 20, 25 and 30 minutes. Then it switches itself off. Only the time is stored, so each run fires
/// the marks that it finds passed once more, one to a frame. The time is stored as what each part
/// of the run adds to it. While a store that is there cannot be read, it counts but fires nothing,
/// since the player may well be past the marks; once the store is read it goes on from what the
/// store holds plus what the run counted.
class NewUserGameTimer : public Component, public IGlobalEventListener {
 public:
  explicit NewUserGameTimer(Node& node);

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void OnStart() override;
  void Update() override;

  void CheckTimer(float timer);
  void SaveGameTime();
  /// Takes what the store holds, once it can be read.
  void ReadStoredTime();

  /// Seconds in the game, and since they were last stored.
  float _timer = 0;
  float _saveTimer = 0;
  /// The whole seconds of `_timer` that the store has been given.
  int _stored = 0;
  bool _read = false;
  std::size_t _marksFired = 0;
};

}  // namespace tessaly::tracking
