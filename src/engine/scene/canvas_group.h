#pragma once

#include "engine/scene/node.h"

namespace tessaly::inline engine {

/// Fades a whole subtree, and can let touches pass through it. Nested groups multiply.
class CanvasGroup final : public Component {
 public:
  explicit CanvasGroup(Node& node, float alpha = 1) : Component(node), _alpha(alpha) {
    node.shortcuts.group = this;
  }

  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

  bool blocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

 private:
  float _alpha;
  bool _blocksTouches = true;
};

}  // namespace tessaly::inline engine
