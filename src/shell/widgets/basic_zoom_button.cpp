/*
 * Turns pointer down and up into short scale tweens, to minScale and back to 1.
 */
#include "shell/widgets/basic_zoom_button.h"

#include "engine/tween/tweens.h"

namespace tessaly::shell {

BasicZoomButton::BasicZoomButton(Node& node) : EntityComponent(node) {
  Handle<PointerDownEvent>(&BasicZoomButton::OnPointerDownEvent);
  Handle<PointerUpEvent>(&BasicZoomButton::OnPointerUpEvent);
}

void BasicZoomButton::OnPointerDownEvent(PointerDownEvent&) { ZoomTo(minScale); }

void BasicZoomButton::OnPointerUpEvent(PointerUpEvent&) { ZoomTo(1); }

void BasicZoomButton::ZoomTo(float scale) {
  if (disabled) return;
  // A quick tap is released before the shrinking ends, and two tweens would then drive the same
  // scale.
  _zoom.Kill();
  _zoom = TweenScale(node(), scale, 0.1f);
}

}  // namespace tessaly::shell
