#pragma once

#include "engine/tween/tween.h"
#include "frame/entity/entity_component.h"
#include "frame/entity/pointer_events.h"

namespace tessaly::shell {

/// Shrinks its node a little while it is pressed. It captures nothing, so the press bubbles on.
class BasicZoomButton : public EntityComponent {
 public:
  explicit BasicZoomButton(Node& node);

  bool disabled = false;
  float minScale = 0.95f;

 protected:
  virtual void OnPointerDownEvent(PointerDownEvent& event);
  virtual void OnPointerUpEvent(PointerUpEvent& event);

 private:
  void ZoomTo(float scale);

  Tween _zoom;
};

}  // namespace tessaly::shell
