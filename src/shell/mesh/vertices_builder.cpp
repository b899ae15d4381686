/*
 * Builds the copy at the first read and marks it dirty, so that even an unforced Refresh then
 * publishes it.
 */
#include "shell/mesh/vertices_builder.h"

namespace tessaly::shell {

std::vector<Vertex>& VerticesBuilder::vertexDatas() {
  if (!_vertexDatas) {
    _vertexDatas = InitVertices();
    _vertexDirty = true;
  }
  return *_vertexDatas;
}

void VerticesBuilder::Refresh(bool force) {
  if (!force && !_vertexDirty) return;

  UpdateVertices();
  _vertexDirty = false;
  vertexDatasChangedListener.Emit(*this);
}

}  // namespace tessaly::shell
