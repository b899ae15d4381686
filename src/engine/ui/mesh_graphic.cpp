/*
 * Hands a mesh straight to the batcher, with the colour's alpha multiplied into the state's, and
 * builds no vertices.
 */
#include "engine/ui/mesh_graphic.h"

#include "engine/render/batcher.h"

namespace tessaly::inline engine {

void MeshGraphic::Draw(Batcher& batcher, const DrawState& state) {
  if (!_mesh || alpha() <= 0) return;
  batcher.AddMesh(*_mesh, texture(), material().get(),
                  {state.toPixels, state.clip, state.alpha * alpha()});
}

}  // namespace tessaly::inline engine
