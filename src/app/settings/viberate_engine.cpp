/*
 * Holds the state of the vibration switch and sends both the `ViberatePhone` event and the
 * switch's own confirmation through the check in `DoVibrate`.
 */
#include "app/settings/viberate_engine.h"

#include "frame/events/events.h"
#include "platform/device/java_util.h"

namespace tessaly::app {
namespace {

constexpr int kVibrationMillis = 50;

}  // namespace

ViberateEngine::ViberateEngine(Node& node) : Component(node) { ListenWhenReady(*this); }

void ViberateEngine::SetVibrateSwitch(bool on) {
  _vibrateSwitch = on;
  // A later call that switches it off gets here too, but `DoVibrate` then returns at once.
  if (!std::exchange(_untouched, false)) DoVibrate();
}

EventHandlerBindings ViberateEngine::GetHandlerBindings() {
  return {Bind<ViberatePhone>(&ViberateEngine::DoVibrate)};
}

void ViberateEngine::DoVibrate() const {
  if (!_vibrateSwitch) return;
  platform::JavaUtil::Vibrate(kVibrationMillis, platform::VibrateType::EFFECT_HEAVY_CLICK);
}

}  // namespace tessaly::app
