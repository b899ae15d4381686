#pragma once

#include "engine/ui/graphic.h"

namespace tessaly::shell {

/// Bends a label along a circle, each letter tilting with it. With a negative radius the middle
/// sags while the outermost letters keep their height; with zero the label is left alone.
class CircleText final : public MeshEffect {
 public:
  explicit CircleText(Node& node, int radius = 0, float spaceCoff = 1)
      : MeshEffect(node), _radius(radius), _spaceCoff(spaceCoff) {}

  int radius() const { return _radius; }
  void SetRadius(int radius) {
    _radius = radius;
    SetVerticesDirty();
  }

  void ModifyMesh(std::vector<Vertex>& vertices) override;

 private:
  int _radius;
  /// Spreads the letters along the arc.
  float _spaceCoff;
};

}  // namespace tessaly::shell
