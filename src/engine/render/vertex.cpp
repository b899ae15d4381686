/*
 * Makes the vertices of flat quads; the rectangle form of AppendQuad only works out the corners,
 * and the corner form turns them into triangles.
 */
#include "engine/render/vertex.h"

namespace tessaly::inline engine {

static_assert(sizeof(Vertex) == 9 * sizeof(float), "Vertices go to the driver as they are");

Vertex Vertex::Transformed(const Affine& matrix) const {
  return {Vec3(matrix.Point(Vec2(pos)), pos.z), color, uv};
}

void AppendQuad(std::vector<Vertex>& vertices, const Rect& rect, const Rect& uv, Color color,
                float kind) {
  AppendQuad(vertices, {{{{rect.min.x, rect.min.y, kind}, color, {uv.min.x, uv.min.y}},
                         {{rect.min.x, rect.max.y, kind}, color, {uv.min.x, uv.max.y}},
                         {{rect.max.x, rect.max.y, kind}, color, {uv.max.x, uv.max.y}},
                         {{rect.max.x, rect.min.y, kind}, color, {uv.max.x, uv.min.y}}}});
}

void AppendQuad(std::vector<Vertex>& vertices, const std::array<Vertex, 4>& corners) {
  // Triangles 0-1-2 and 2-3-0 share the diagonal, so corners 0 and 2 are written twice and both
  // triangles wind the same way.
  for (const int corner : {0, 1, 2, 2, 3, 0}) vertices.push_back(corners[corner]);
}

}  // namespace tessaly::inline engine
