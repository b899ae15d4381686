/*
 * Keeps a node's triangles and hands them to the batcher. Draw asks vertices() for the list, which
 * is rebuilt when it was marked dirty or the node's rectangle differs from the one it was built
 * for. Populate fills it, enabled mesh effects then rewrite it in component order, and the bounds
 * are taken last.
 */
#include "engine/ui/graphic.h"

#include <stdexcept>

#include "engine/render/batcher.h"

namespace tessaly::inline engine {
namespace {

// An empty list gives an inverted, infinite rectangle, so Draw tests for an empty list before it
// uses the bounds.
Rect BoundsOf(const std::vector<Vertex>& vertices) {
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vertex& vertex : vertices) {
    bounds.min = {std::min(bounds.min.x, vertex.pos.x), std::min(bounds.min.y, vertex.pos.y)};
    bounds.max = {std::max(bounds.max.x, vertex.pos.x), std::max(bounds.max.y, vertex.pos.y)};
  }
  return bounds;
}

}  // namespace

Graphic::Graphic(Node& node, Color color) : Component(node), _color(color) {
  if (node.shortcuts.graphic) throw std::logic_error(node.name() + " has a graphic already");
  node.shortcuts.graphic = this;
}

// A subclass's constructor may throw, and the node then lives on without this.
Graphic::~Graphic() { node().shortcuts.graphic = nullptr; }

const std::vector<Vertex>& Graphic::vertices() {
  const Rect rect = node().rect();
  if (!_dirty && rect == _builtFor) return _vertices;

  // Cleared before Populate, so that a change made during the rebuild still marks the list for
  // another one.
  _dirty = false;
  _builtFor = rect;
  _vertices.clear();
  Populate(_vertices);
  for (const auto& component : node().components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->enabled()) effect->ModifyMesh(_vertices);
  }
  _bounds = BoundsOf(_vertices);
  return _vertices;
}

void Graphic::Draw(Batcher& batcher, const DrawState& state) {
  const std::vector<Vertex>& triangles = vertices();
  if (triangles.empty() || !state.toPixels.Bounds(_bounds).Overlaps(state.clip)) return;
  batcher.Add(triangles, texture(), _material.get(), state);
}

void MeshEffect::SetVerticesDirty() {
  if (Graphic* graphic = node().shortcuts.graphic) graphic->SetVerticesDirty();
}

}  // namespace tessaly::inline engine
