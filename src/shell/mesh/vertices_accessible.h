#pragma once

#include <optional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tessaly::shell {

/// A graphic whose triangles can be copied into another mesh.
class IVerticesAccessible {
 public:
  virtual ~IVerticesAccessible() = default;

  /// The triangles as they were at the first read, whatever has changed since.
  virtual const std::vector<Vertex>& vertexData() = 0;
  /// Makes the next read take them afresh.
  virtual void ClearVertexData() = 0;
};

/// Makes one of the engine's graphics a template for a `VerticesBuilder` on the same node.
template <std::derived_from<Graphic> Base>
class VerticesAccessible : public Base, public IVerticesAccessible {
 public:
  using Base::Base;

  const std::vector<Vertex>& vertexData() override {
    if (!_vertexData) _vertexData = this->vertices();
    return *_vertexData;
  }
  void ClearVertexData() override { _vertexData.reset(); }

  /// Takes them afresh now, if they were ever read.
  void RefreshVertexData() {
    if (_vertexData) _vertexData = this->vertices();
  }

 private:
  std::optional<std::vector<Vertex>> _vertexData;
};

using VerticesAccessibleImage = VerticesAccessible<Image>;
using VerticesAccessibleText = VerticesAccessible<Text>;

}  // namespace tessaly::shell
