#pragma once

#include <string>
#include <utility>

#include "shell/mesh/vertices_accessible.h"
#include "shell/mesh/vertices_builder.h"

namespace tessaly::shell {

/// Copies the `VerticesAccessibleImage` on its node, at any depth below the renderer, and changes
/// the copy cheaply. Each property is worked out from the original vertices, so nothing drifts. A
/// setter publishes a change at once; `SetProperty` leaves that to the caller's `Refresh`.
class RawImageReplicator : public VerticesBuilder {
 public:
  using VerticesBuilder::VerticesBuilder;

  /// Replaces the image's own alpha. It reads 1 until it is set to something else, and till then
  /// the copy has the image's.
  float alpha() const { return _alpha; }
  void SetAlpha(float alpha) { Refresh(SetProperty(alpha, _scale, uvScale())); }

  /// About the node's pivot.
  float scale() const { return _scale; }
  void SetScale(float scale) { Refresh(SetProperty(_alpha, scale, uvScale())); }

  Vec2 uvScale() const override { return _uvScale; }
  void SetUvScale(Vec2 uvScale) override { Refresh(SetProperty(_alpha, _scale, uvScale)); }

  /// Returns whether anything changed.
  bool SetProperty(float alpha, float scale, Vec2 uvScale);

  /// Has the copy follow its node after that was moved, and publishes it.
  void FollowNode();

 protected:
  std::vector<Vertex> InitVertices() override;

  /// Points the first quad at another part of the texture; the uv scale applies to it as ever.
  void SetQuadUv(const Rect& uv);
  /// Copies the image again, with its own colour. The copy keeps its length: vertices that the
  /// image has gained are left out, and those that it has lost become invisible.
  void ReplicateResultFromImage();

 private:
  Affine ToRenderer() const;
  std::vector<Vertex> CopyOfOriginals() const;
  void ApplyPositions();
  void ApplyUvScale();

  std::vector<Vertex> _originalVertices;
  float _alpha = 1;
  float _scale = 1;
  Vec2 _uvScale{1};
};

/// Adds a piece below a renderer: a node of the sprite's size, with its template image and a
/// replicator of the given kind.
template <std::derived_from<VerticesBuilder> Replicator = RawImageReplicator>
Replicator& AddReplicatedImage(Node& parent, std::string name, const Sprite& sprite,
                               Color color = {}) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<VerticesAccessibleImage>(sprite, color).SetNativeSize();
  return node.Add<Replicator>();
}

}  // namespace tessaly::shell
