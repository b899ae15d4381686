#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/vertex.h"
#include "engine/scene/node.h"

namespace tessaly::shell {

/// One piece of a `VerticesRenderer`'s mesh. It copies the triangles of the graphic on its node
/// once, into the renderer's space, and from then on patches the copy. The number of vertices never
/// changes, so the piece keeps one fixed range of the mesh.
class VerticesBuilder : public Component {
 public:
  using Component::Component;

  /// Built, and so dirty, at the first read. Whoever writes into it calls `SetDirty`.
  std::vector<Vertex>& vertexDatas();

  /// What the texture coordinates are multiplied by, for the builders that heed it.
  virtual Vec2 uvScale() const { return _uvScale; }
  virtual void SetUvScale(Vec2 uvScale) { _uvScale = uvScale; }

  void SetDirty() { _vertexDirty = true; }
  /// If forced or dirty, brings the vertices up to date and hands them to the listeners.
  void Refresh(bool force);

  Signal<VerticesBuilder&> vertexDatasChangedListener;

 protected:
  virtual std::vector<Vertex> InitVertices() { return {}; }
  virtual void UpdateVertices() {}

  /// The graphic that is copied. Throws std::logic_error if the node has none of that kind.
  template <class T>
  T& TemplateGraphic() const {
    if (T* graphic = node().Get<T>()) return *graphic;
    throw std::logic_error("There is nothing to copy on " + node().name());
  }

 private:
  std::optional<std::vector<Vertex>> _vertexDatas;
  bool _vertexDirty = false;
  Vec2 _uvScale{1};
};

}  // namespace tessaly::shell
