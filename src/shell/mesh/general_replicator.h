#pragma once

#include "shell/mesh/vertices_builder.h"

namespace tessaly::shell {

/// Copies any `IVerticesAccessible` graphic, and copies it anew at every refresh: change the
/// template, then call `Refresh(true)`. Its node must be a direct child of the renderer's. A
/// refresh throws std::length_error, and changes nothing, if the number of vertices has changed.
class GeneralReplicator final : public VerticesBuilder {
 public:
  using VerticesBuilder::VerticesBuilder;

 protected:
  std::vector<Vertex> InitVertices() override;
  void UpdateVertices() override;
};

}  // namespace tessaly::shell
