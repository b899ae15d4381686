#pragma once

#include "engine/scene/component.h"
#include "frame/events/event_listener.h"

namespace tessaly::app {

/// Shakes the device whenever the game asks for it, as long as the vibration switch is on.
class ViberateEngine final : public Component, public IGlobalEventListener {
 public:
  explicit ViberateEngine(Node& node);

  bool vibrateSwitch() const { return _vibrateSwitch; }
  /// Switching it on is confirmed by a vibration, except in the first call: that one brings the
  /// stored state, and no player is waiting for an answer.
  void SetVibrateSwitch(bool on);

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void DoVibrate() const;

  bool _vibrateSwitch = false;
  bool _untouched = true;
};

}  // namespace tessaly::app
