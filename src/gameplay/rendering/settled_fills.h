#pragma once

#include "engine/render/batcher.h"

namespace tessaly::gameplay {

/// Draws the paper and all finished fills on it with one quad, whose shader finds each pixel's
/// region in the stencil and its colour in a small table. The regions' own quads overlap about
/// three deep, which in a well-advanced picture would be most of a frame's cost. Unless something
/// fades it, the quad overwrites what is under it, which is cheaper than blending, and so the paper
/// needs no layer of its own.
class SettledFills {
 public:
  /// Starts with none. `filled` is the coloured image, or null; `paper` shows wherever no fill is.
  SettledFills(const TexturePtr& stencil, const TexturePtr& filled, int largestIndex,
               Vec2 rendererSize, Color paper);

  /// A clear colour takes the fill away.
  void Set(int index, Color color);
  void Draw(Batcher& batcher, const DrawState& state);

 private:
  Bitmap _table;
  TexturePtr _tableTexture;
  bool _changed = false;
  Material _opaque;
  Material _faded;
  std::vector<Vertex> _quad;
};

}  // namespace tessaly::gameplay
