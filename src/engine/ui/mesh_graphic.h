#pragma once

#include "engine/render/mesh.h"
#include "engine/ui/graphic.h"

namespace tessaly::inline engine {

/// Draws a Mesh in its node's own space, in one call of its own. The standard material takes a
/// mesh of Vertex records, glyphs included; any other layout needs a shader written for it. Of the
/// graphic's colour only the alpha counts: it reaches the shader in `_Alpha`, with the groups'.
class MeshGraphic : public Graphic {
 public:
  using Graphic::Graphic;

  const MeshPtr& mesh() const { return _mesh; }
  /// With null, nothing is drawn.
  void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

  const Texture* texture() const override { return _texture.get(); }
  void SetTexture(TexturePtr texture) { _texture = std::move(texture); }

  void Draw(Batcher& batcher, const DrawState& state) override;

 protected:
  void Populate(std::vector<Vertex>&) override {}

 private:
  MeshPtr _mesh;
  TexturePtr _texture;
};

}  // namespace tessaly::inline engine
