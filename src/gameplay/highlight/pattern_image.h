#pragma once

#include "engine/ui/graphic.h"

namespace tessaly::gameplay {

/// A rounded rectangle that is tiled with a highlight pattern, and empty without one. Its corners
/// are not smoothed, so give it a frame.
class PatternImage final : public Graphic {
 public:
  PatternImage(Node& node, float tileSize, float radius)
      : Graphic(node), _tileSize(tileSize), _radius(radius) {}

  void SetPattern(const TexturePtr& pattern) { Change(_pattern, pattern); }
  const Texture* texture() const override { return _pattern.get(); }

 private:
  void Populate(std::vector<Vertex>& vertices) override;

  TexturePtr _pattern;
  float _tileSize;
  float _radius;
};

}  // namespace tessaly::gameplay
