#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"
#include "engine/scene/node.h"

namespace tessaly::inline engine {

class Batcher;
struct DrawState;

/// Something that a node shows, as a list of triangles in the node's own space. The list is kept
/// until a property or the node's rectangle changes. A node has at most one graphic.
///
/// Graphics that follow each other are drawn together while their textures are the same and their
/// materials equal. To show triangles of your own in that way, override Populate and `texture`.
class Graphic : public Component {
 public:
  /// Throws std::logic_error if the node has a graphic already.
  explicit Graphic(Node& node, Color color = {});
  ~Graphic() override;

  virtual Color color() const { return _color; }
  virtual void SetColor(Color color) { Change(_color, color); }
  float alpha() const { return color().a; }
  void SetAlpha(float alpha) { SetColor(color().WithAlpha(alpha)); }

  /// Null is the standard material. Changes to the material itself show at once.
  const MaterialPtr& material() const { return _material; }
  void SetMaterial(MaterialPtr material) { _material = std::move(material); }

  /// What the uvs point into. With null, only the colours are drawn.
  virtual const Texture* texture() const { return nullptr; }

  /// The current triangles, six vertices to a quad (see AppendQuad), mesh effects applied. It works
  /// on an inactive node too. The reference is good until the next change.
  const std::vector<Vertex>& vertices();
  void SetVerticesDirty() { _dirty = true; }

  /// Called by the renderer. It must not change the scene or draw into textures.
  virtual void Draw(Batcher& batcher, const DrawState& state);

 protected:
  /// Appends the triangles to an empty list.
  virtual void Populate(std::vector<Vertex>& vertices) = 0;

  /// Sets a property that the triangles depend on. Returns whether it was different.
  template <class T>
  bool Change(T& property, const T& value) {
    if (property == value) return false;
    property = value;
    _dirty = true;
    return true;
  }

 private:
  Color _color;
  MaterialPtr _material;
  std::vector<Vertex> _vertices;
  Rect _builtFor;
  Rect _bounds;
  bool _dirty = true;
};

/// While enabled, rewrites the triangles of its node's graphic each time that they are rebuilt.
class MeshEffect : public Component {
 public:
  using Component::Component;

  virtual void ModifyMesh(std::vector<Vertex>& vertices) = 0;

 protected:
  /// Has the graphic rebuilt, and ModifyMesh called, before it is next drawn.
  void SetVerticesDirty();

  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace tessaly::inline engine
