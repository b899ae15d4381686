#pragma once

#include "engine/scene/node.h"
#include "frame/visible.h"

namespace tessaly::shell {

/// Holds the main pages and the navigation bar, over all of its parent. While it is hidden they
/// are neither drawn nor touched, but keep running.
class MainUIView final : public Component, public IVisible {
 public:
  explicit MainUIView(Node& node) : Component(node) { node.Stretch(); }

  bool visable() const { return node().drawn(); }
  void SetVisable(bool visable) override { node().SetDrawn(visable); }
};

}  // namespace tessaly::shell
