#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace tessaly::shell {

class VerticesBuilder;

/// Draws a composite of many small images and labels, such as a picture card, as one list of
/// triangles. The pieces are laid out as ordinary child nodes, each with a `VerticesBuilder`; after
/// `GenerateMesh` those nodes are switched off and only serve as templates. Renderers that share a
/// texture are drawn in one call, labels included, and a piece at alpha 0 costs no pixels.
class VerticesRenderer : public Graphic {
 public:
  using Graphic::Graphic;

  /// Gives every builder on this node and on the active ones below a range of the mesh, in
  /// hierarchy order, fills the mesh, and deactivates the builders' nodes. Call it once, when the
  /// pieces have their final layout. Returns the builders.
  std::vector<VerticesBuilder*> GenerateMesh();

  /// Starts over with that many vertices, none of them visible.
  void InitMesh(int vertexCount);
  /// Throws std::out_of_range when the vertices do not fit the mesh.
  void UpdateVertices(int vertexStart, std::span<const Vertex> vertices);
  const std::vector<Vertex>& mesh() const { return _mesh; }

  /// What all image pieces sample. The renderer does not keep it alive, so that idle cards cannot
  /// hold on to a released atlas; once it is gone, nothing is drawn until another is set.
  void SetTexture(const TexturePtr& texture);
  const Texture* texture() const override { return _texture.lock().get(); }

  void Draw(Batcher& batcher, const DrawState& state) override;

 protected:
  void Populate(std::vector<Vertex>& vertices) override;

 private:
  std::vector<Vertex> _mesh;
  std::weak_ptr<Texture> _texture;
  bool _textured = false;
};

}  // namespace tessaly::shell
