#pragma once

#include "engine/scene/node.h"
#include "frame/entity/entity_message.h"

namespace tessaly::shell {

/// A list has moved up or down since the previous frame.
struct ScrollViewContentPositionChangedEvent : EntityMessage {
  Node* contentRect = nullptr;
  /// The content's anchored y.
  float offsetTop = 0;
};

/// Something has changed, and asks the view around it to lay itself out again.
struct UpdateLayout : EntityMessage {};

}  // namespace tessaly::shell
