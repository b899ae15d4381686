#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace tessaly::inline engine {

class Node;
class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that can be drawn into, at any time outside the drawing of the scene. Positions are
/// pixels from its bottom left. What is drawn upright is upright, on screen and when read back:
/// nothing ever needs flipping. Mip levels change only with GenerateMips.
class RenderTexture final : public Texture {
 public:
  /// Starts out transparent.
  static RenderTexturePtr Create(int width, int height, const TextureOptions& options = {});

  using Texture::Texture;

  Rect bounds() const { return {{0, 0}, size()}; }

  void Clear(Color color);

  /// Stretches the `uv` part of `source` over `destination`.
  void Draw(const TexturePtr& source, const Rect& destination,
            const Material& material = Material(), const Rect& uv = kWholeUv, Color color = {});

  /// `toPixels` takes the mesh's positions to this texture's pixels.
  void DrawMesh(const Mesh& mesh, const Material& material, const Affine& toPixels,
                const TexturePtr& mainTexture = nullptr);

  /// Draws a node and the active nodes below it once, with `view`, a rectangle of the node's own
  /// space, filling the texture. The node itself may be inactive, which keeps it off the screen.
  void DrawNode(Node& node, const Rect& view);
};

}  // namespace tessaly::inline engine
