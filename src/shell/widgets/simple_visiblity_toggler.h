#pragma once

#include "engine/scene/node.h"
#include "frame/visible.h"

namespace tessaly::shell {

/// The plainest thing that can be shown and hidden: it switches its node on and off.
class SimpleVisiblityToggler : public Component, public IVisible {
 public:
  using Component::Component;

  virtual bool visable() const { return node().active(); }
  void SetVisable(bool visable) override { node().SetActive(visable); }
};

}  // namespace tessaly::shell
