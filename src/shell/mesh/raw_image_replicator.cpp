/*
 * Keeps the template's vertices as they were read next to a patched copy in the renderer's space.
 * SetProperty compares each value with the one last set and rewrites only the colour, position or
 * uv concerned. The first call of vertexDatas fills both lists, so it has to come before
 * _originalVertices is indexed.
 */
#include "shell/mesh/raw_image_replicator.h"

#include <algorithm>

#include "shell/mesh/vertices_renderer.h"

namespace tessaly::shell {
namespace {

bool Differ(Vec2 a, Vec2 b) {
  // Squared, so it stands for a distance of 0.00001.
  constexpr float kSquaredTolerance = 1e-10f;
  return Dot(a - b, a - b) >= kSquaredTolerance;
}

}  // namespace

bool RawImageReplicator::SetProperty(float alpha, float scale, Vec2 uvScale) {
  std::vector<Vertex>& vertices = vertexDatas();
  bool changed = false;

  if (alpha != _alpha) {
    _alpha = alpha;
    for (Vertex& vertex : vertices) vertex.color.a = alpha;
    changed = true;
  }
  if (scale != _scale) {
    _scale = scale;
    // Goes before ApplyPositions, which reads the scale back through the node's matrix.
    node().SetScale(scale);
    ApplyPositions();
    changed = true;
  }
  if (Differ(uvScale, _uvScale)) {
    _uvScale = uvScale;
    ApplyUvScale();
    changed = true;
  }
  return changed;
}

void RawImageReplicator::FollowNode() {
  // Refresh does not work out positions in this class, so without this step it would publish the
  // old ones.
  ApplyPositions();
  Refresh(true);
}

std::vector<Vertex> RawImageReplicator::InitVertices() {
  _originalVertices = TemplateGraphic<VerticesAccessibleImage>().vertexData();
  return CopyOfOriginals();
}

void RawImageReplicator::SetQuadUv(const Rect& uv) {
  std::vector<Vertex>& vertices = vertexDatas();
  std::vector<Vertex> quad;
  AppendQuad(quad, {}, uv, {});

  for (std::size_t i = 0; i < std::min(quad.size(), vertices.size()); ++i) {
    _originalVertices[i].uv = quad[i].uv;
    // A template without a sprite was a plain colour until now.
    _originalVertices[i].pos.z = vertices[i].pos.z = Vertex::kImage;
  }
  ApplyUvScale();
}

void RawImageReplicator::ReplicateResultFromImage() {
  std::vector<Vertex>& vertices = vertexDatas();
  _originalVertices = TemplateGraphic<VerticesAccessibleImage>().vertexData();
  // The padding lies at a single point, so its triangles have no area. If the copy has 12 vertices
  // and the image now 6, six are added.
  _originalVertices.resize(vertices.size(), Vertex{Vec3(0), Color(), Vec2(0)});
  vertices = CopyOfOriginals();
}

// Not by way of world space, which a renderer that is scaled to nothing would lose.
Affine RawImageReplicator::ToRenderer() const {
  Affine matrix;
  // Multiplies from the node upwards and stops short of the renderer's own matrix: with no
  // scaling, a node at 10 in a group at 5 ends up at 15.
  for (const Node* step = &node(); step && !step->Get<VerticesRenderer>(); step = step->parent()) {
    matrix = step->localMatrix() * matrix;
  }
  return matrix;
}

std::vector<Vertex> RawImageReplicator::CopyOfOriginals() const {
  const Affine toRenderer = ToRenderer();
  std::vector<Vertex> copy = _originalVertices;
  for (Vertex& vertex : copy) {
    vertex = vertex.Transformed(toRenderer);
    vertex.uv *= _uvScale;
  }
  return copy;
}

void RawImageReplicator::ApplyPositions() {
  const Affine toRenderer = ToRenderer();
  std::vector<Vertex>& vertices = vertexDatas();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].pos = _originalVertices[i].Transformed(toRenderer).pos;
  }
}

void RawImageReplicator::ApplyUvScale() {
  std::vector<Vertex>& vertices = vertexDatas();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].uv = _originalVertices[i].uv * _uvScale;
  }
}

}  // namespace tessaly::shell
