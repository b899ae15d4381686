/*
 * Runs one on/off switch of the settings: it loads the state, animates the knob, tells its owner
 * about the value and saves the player's choice. The state comes from the stored choice, then from
 * remote configuration, then from the default given by the owner. Only a click writes to the
 * store, so an untouched switch keeps following the remote value when that arrives late.
 */
#include "app/settings/function_switch.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "frame/boot/bootstrap.h"
#include "frame/entity/pointer_events.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "platform/platform.h"

namespace tessaly::app {
namespace {

constexpr Vec2 kKnobOff{-24, -1};
constexpr Vec2 kKnobOn{24, -1};
constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;

struct KnownSwitch {
  std::string_view key;
  /// What reports call it.
  const char* source;
  /// Null where remote configuration has no say.
  bool (*remoteDefault)(const GlobalConfig&) = nullptr;
};

// The two entries without a function always fall back to the owner's default when nothing is
// stored.
constexpr KnownSwitch kKnownSwitches[] = {
    {SwitchKey::kAutoSwitch, "auto_colorjump"},
    {SwitchKey::kVibration, "vibrate",
     [](const GlobalConfig& config) { return config.remote_ColoringEffect.shock_open == 1; }},
    {SwitchKey::kSplatter, "color_splatter",
     [](const GlobalConfig& config) { return config.remote_ColoringEffect.open == 1; }},
    {SwitchKey::kBucketAnimation, "oil"},
    {SwitchKey::kFillParticles, "splatter_effect",
     [](const GlobalConfig& config) { return config.remote_ColoringEffect.color_open == 1; }},
    {SwitchKey::kAchievementNotices, "achive_pop",
     [](const GlobalConfig& config) { return config.remote_TaskShow; }},
};

// An unknown key gives an entry with an empty report name and no remote default, so callers need
// no check.
KnownSwitch LookUp(std::string_view key) {
  const auto* found = std::ranges::find(kKnownSwitches, key, &KnownSwitch::key);
  return found == std::end(kKnownSwitches) ? KnownSwitch{key, ""} : *found;
}

}  // namespace

FunctionSwitch::FunctionSwitch(Node& node, const Parts& parts, std::string key, bool defaultOn,
                               SwitchChange switchValue)
    : EntityComponent(node),
      _parts(parts),
      _key(std::move(key)),
      _defaultOn(defaultOn),
      _switchValue(std::move(switchValue)) {
  // Starts in the off look without animation; LoadState moves it to the real state once start-up
  // is complete.
  _parts.OnState.SetAlpha(0);
  _parts.Handle.SetAnchoredPosition(kKnobOff);
  Handle<ClickEvent>(&FunctionSwitch::OnClickEvent);
  LoadState().Detach();
}

EventHandlerBindings FunctionSwitch::GetHandlerBindings() {
  return {Bind<FirebaseConfigFetched>(&FunctionSwitch::FollowStoredOrDefault),
          // A store that is read late may hold another choice than the default that was shown.
          Bind<PreferencesRead>(&FunctionSwitch::FollowStoredOrDefault)};
}

/// Start-up does not wait for the remote values, so they may well come after the state was loaded;
/// nor does it always wait for a store that another program holds.
void FunctionSwitch::FollowStoredOrDefault() {
  // Does nothing if the state already fits, so a repeated event neither restarts the animation nor
  // calls the owner again.
  if (StoredOrDefault() != _on) ChangeState(!_on);
}

void FunctionSwitch::OnClickEvent() {
  // Flips _on first, because the lines below store and report the new value.
  ChangeState(!_on);
  platform::Prefs().SetInt(_key, _on ? 1 : 0);
  SettingLogEvent(_on);
}

Task<> FunctionSwitch::LoadState() {
  co_await Bootstrap::complete();
  ChangeState(StoredOrDefault());
  // Listening starts after the first state is set, so that no event compares against a state that
  // was never loaded.
  ListenWhenReady(*this);
}

// A stored 0 means off even if the remote value says on. With nothing stored, vibration is on when
// shock_open is 1, and the bucket animation takes _defaultOn.
bool FunctionSwitch::StoredOrDefault() const {
  if (platform::Prefs().HasKey(_key)) return platform::Prefs().GetInt(_key) > 0;
  const auto remoteDefault = LookUp(_key).remoteDefault;
  return remoteDefault ? remoteDefault(Framework::globalConfig()) : _defaultOn;
}

void FunctionSwitch::ChangeState(bool value) {
  _on = value;
  // Also called for the first load, so the owner learns the starting value without asking for it.
  if (_switchValue) _switchValue(value);

  // Stops a slide or fade that is still running, or two quick clicks would leave opposite
  // animations working on the same parts.
  KillTweens(_parts.OnState);
  KillTweens(_parts.Handle);
  TweenAlpha(_parts.OnState, value ? 1 : 0, kFadeSeconds);
  TweenAnchoredPosition(_parts.Handle, value ? kKnobOn : kKnobOff, kSlideSeconds)
      .SetEase(Ease::InOutBack);
}

void FunctionSwitch::SettingLogEvent(bool isTrue) const {
  Fire(SettingItemChanged{LookUp(_key).source, isTrue ? "open" : "close"});
}

}  // namespace tessaly::app
