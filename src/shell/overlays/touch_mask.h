#pragma once

#include "engine/tween/tween.h"
#include "frame/events/event_listener.h"
#include "frame/events/screen_events.h"
#include "frame/visible.h"
#include "shell/overlays/overlay_layouts.h"

namespace tessaly::shell {

/// Takes every touch while somebody holds a block on the `PopupManager`. It is invisible, unless
/// the block asked for animation: then it dims the screen and plays a loading sign.
class TouchMask final : public Component, public IVisible, public IGlobalEventListener {
 public:
  explicit TouchMask(Node& node);

  bool visable() const { return _visible; }
  /// After an animation, touches are caught until it has faded out.
  void SetVisable(bool visable) override;

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void OnToggleTouchMask(const ToggleTouchEventIntercptor& event);
  void Show();
  void Hide();
  void PlayLoadingAnimation();
  void StopLoadingAnimation();
  Sequence Fade(float maskAlpha, float maskSeconds, float signAlpha);
  Tween BendLabel(int radius, float seconds);

  TouchMaskLayout _parts;
  Tween _fade;
  bool _playAnimation = false;
  bool _visible = false;
};

}  // namespace tessaly::shell
