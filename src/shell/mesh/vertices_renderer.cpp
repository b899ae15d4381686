/*
 * Gathers the copies of the builders into one vertex list, each in a fixed range. GenerateMesh
 * connects every builder to its range; after that, a builder's Refresh emits, and UpdateVertices
 * overwrites that range and marks the graphic dirty. Populate passes on only the triangles that
 * can be seen.
 */
#include "shell/mesh/vertices_renderer.h"

#include <algorithm>
#include <stdexcept>

#include "shell/mesh/vertices_builder.h"

namespace tessaly::shell {

std::vector<VerticesBuilder*> VerticesRenderer::GenerateMesh() {
  const auto builders = node().GetAllInChildren<VerticesBuilder>();

  int total = 0;
  for (VerticesBuilder* builder : builders) {
    // The start is captured by value: pieces of 6, 12 and 6 vertices begin at 0, 6 and 18, and the
    // total is 24.
    builder->vertexDatasChangedListener.Connect(*this, [this, start = total](auto& element) {
      UpdateVertices(start, element.vertexDatas());
    });
    total += static_cast<int>(builder->vertexDatas().size());
  }

  // The mesh needs its full size before the refreshes below write into it, or UpdateVertices
  // throws.
  InitMesh(total);
  for (VerticesBuilder* builder : builders) {
    // Forced, because a piece that was given a property beforehand is no longer dirty.
    builder->Refresh(true);
    if (&builder->node() != &node()) builder->node().SetActive(false);
  }
  return builders;
}

void VerticesRenderer::InitMesh(int vertexCount) {
  _mesh.assign(vertexCount, Vertex{Vec3(0), Color().WithAlpha(0), Vec2(0)});
  SetVerticesDirty();
}

void VerticesRenderer::UpdateVertices(int vertexStart, std::span<const Vertex> vertices) {
  if (vertexStart < 0 || vertexStart + vertices.size() > _mesh.size()) {
    throw std::out_of_range("The vertices do not fit the mesh of " + node().name());
  }
  std::ranges::copy(vertices, _mesh.begin() + vertexStart);
  SetVerticesDirty();
}

void VerticesRenderer::SetTexture(const TexturePtr& texture) {
  _texture = texture;
  _textured = true;
}

void VerticesRenderer::Draw(Batcher& batcher, const DrawState& state) {
  // Before any call of SetTexture it still draws; after one, only while that texture lives.
  if (!_textured || !_texture.expired()) Graphic::Draw(batcher, state);
}

void VerticesRenderer::Populate(std::vector<Vertex>& vertices) {
  constexpr std::size_t kCorners = 3;
  for (std::size_t first = 0; first + kCorners <= _mesh.size(); first += kCorners) {
    const std::span triangle(&_mesh[first], kCorners);
    // One visible corner is enough to keep the triangle.
    if (std::ranges::any_of(triangle, [](const Vertex& corner) { return corner.color.a > 0; })) {
      vertices.insert(vertices.end(), triangle.begin(), triangle.end());
    }
  }
}

}  // namespace tessaly::shell
