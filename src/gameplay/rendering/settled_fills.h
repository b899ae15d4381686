#pragma once

#include "engine/render/batcher.h"

namespace tessaly::gameplay {

/// Draws all finished fills with one quad, whose shader finds each pixel's region in the stencil
/// and its colour in a small table. The regions' own quads overlap about three deep, which in a
/// well-advanced picture would be most of a frame's cost.
class SettledFills {
 public:
  /// Starts with none. `filled` is the coloured image, or null.
  SettledFills(const TexturePtr& stencil, const TexturePtr& filled, int largestIndex,
               Vec2 rendererSize);

  /// A clear colour takes the fill away.
  void Set(int index, Color color);
  void Draw(Batcher& batcher, const DrawState& state);

 private:
  Bitmap _table;
  TexturePtr _tableTexture;
  bool _changed = false;
  Material _material;
  std::vector<Vertex> _quad;
};

}  // namespace tessaly::gameplay
