/*
 * Takes the template's triangles through the node's local matrix, once to build the copy and again
 * at each refresh.
 */
#include "shell/mesh/general_replicator.h"

#include "engine/core/log.h"
#include "shell/mesh/vertices_accessible.h"

namespace tessaly::shell {

std::vector<Vertex> GeneralReplicator::InitVertices() {
  const Affine toRenderer = node().localMatrix();
  std::vector<Vertex> copy = TemplateGraphic<IVerticesAccessible>().vertexData();
  for (Vertex& vertex : copy) vertex = vertex.Transformed(toRenderer);
  return copy;
}

void GeneralReplicator::UpdateVertices() {
  std::vector<Vertex>& current = vertexDatas();
  TemplateGraphic<IVerticesAccessible>().ClearVertexData();
  std::vector<Vertex> fresh = InitVertices();

  // Checked before the assignment, so a throw leaves the old copy whole. Going from 6 vertices to
  // 12 throws.
  if (fresh.size() != current.size()) {
    Log::Info("{}", fresh.size());
    Log::Info("{}", current.size());
    throw std::length_error("The number of vertices of " + node().name() + " has changed");
  }
  current = std::move(fresh);
}

}  // namespace tessaly::shell
