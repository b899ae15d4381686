#pragma once

#include "engine/scene/node.h"

namespace tessaly::inline engine {

/// While enabled, confines the drawing and the touches of a subtree to its node's rectangle.
class RectMask final : public Component {
 public:
  explicit RectMask(Node& node) : Component(node) { node.shortcuts.mask = this; }
};

}  // namespace tessaly::inline engine
