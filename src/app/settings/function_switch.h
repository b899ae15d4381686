#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/ui/image.h"
#include "frame/entity/entity_component.h"
#include "frame/events/event_listener.h"

namespace tessaly::app {

/// The preference keys of the switches.
namespace SwitchKey {
inline constexpr char kAutoSwitch[] = "autoswitch_on";
inline constexpr char kVibration[] = "viberate_on";
inline constexpr char kSplatter[] = "splatter_on";
inline constexpr char kBucketAnimation[] = "bucketanimation_on";
inline constexpr char kFillParticles[] = "colorSplatterEffect_on";
inline constexpr char kAchievementNotices[] = "showAchiTopNoti_on";
}  // namespace SwitchKey

/// An option that a click on its node turns on or off. It takes its state when start-up is
/// complete, whether or not it is on the screen then. Nothing is stored until the player has turned
/// it, so until then it follows its default, which for some keys is remote configuration's.
class FunctionSwitch final : public EntityComponent, public IGlobalEventListener {
 public:
  /// Hears the state when it is loaded, and after every tap.
  using SwitchChange = std::function<void(bool)>;

  struct Parts {
    /// Fades in over the track.
    Image& OnState;
    Node& Handle;
  };

  FunctionSwitch(Node& node, const Parts& parts, std::string key, bool defaultOn,
                 SwitchChange switchValue = {});

  bool on() const { return _on; }

 private:
  EventHandlerBindings GetHandlerBindings() override;
  void FollowStoredOrDefault();
  void OnClickEvent();

  Task<> LoadState();
  bool StoredOrDefault() const;
  void ChangeState(bool value);
  void SettingLogEvent(bool isTrue) const;

  Parts _parts;
  std::string _key;
  bool _defaultOn;
  SwitchChange _switchValue;
  bool _on = false;
};

}  // namespace tessaly::app
