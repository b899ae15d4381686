#pragma once

#include "frame/events/event_listener.h"
#include "frame/events/screen_events.h"
#include "shell/overlays/overlay_layouts.h"

namespace tessaly::shell {

/// Shows a short message with an icon for each `ShowToastMessage`. A new toast cuts off the one on
/// screen.
class ToastView final : public Component, public IGlobalEventListener {
 public:
  explicit ToastView(Node& node);

  static const Sprite& GetTypeIconSprite(ShowToastMessage::MessageType type);

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void OnShowToast(const ShowToastMessage& message);

  ToastLayout _parts;
};

}  // namespace tessaly::shell
