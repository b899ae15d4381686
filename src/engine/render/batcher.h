#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace tessaly::inline engine {

/// What a graphic inherits from the nodes above it.
struct DrawState {
  Affine toPixels;  ///< From the graphic's own space to the target's pixels.
  Rect clip;        ///< In the target's pixels.
  float alpha = 1;
};

/// Gathers triangles in the order given and draws them in as few calls as it can: it flushes only
/// when the texture or the material changes. Glyphs and plain colours need no texture of their
/// own, and masks are applied by cutting triangles, so none of those ends a batch. The one
/// exception is a batch that covers much of the target, which is kept from a costlier shader.
class Batcher {
 public:
  /// Directs drawing at a texture, or with null at the window, of `size` pixels.
  void Begin(const Texture* target, Vec2 size);

  /// A null material is the standard one. Texture and material must live until the next flush.
  void Add(std::span<const Vertex> triangles, const Texture* texture, const Material* material,
           const DrawState& state);

  /// A mesh is always a draw of its own.
  void AddMesh(const Mesh& mesh, const Texture* texture, const Material* material,
               const DrawState& state);

  void Flush();

 private:
  /// What a run of triangles asks of the shader.
  struct Needs {
    bool images = false;
    bool glyphs = false;
    bool plain = false;
    bool blending = false;
    float area = 0;  ///< Pixels covered, glyphs aside.

    Needs operator+(const Needs& other) const;
    float costPerPixel() const;
  };

  /// Puts what can be seen of the triangles into `_staged`, in pixels.
  Needs Prepare(std::span<const Vertex> triangles, bool textured, BlendMode blend,
                const DrawState& state);
  bool CanJoin(const Needs& needs, const Texture* texture, const Material& material) const;
  const Shader& ShaderFor(const Material& material, const Needs& needs);

  Affine _pixelsToClip;
  Vec2 _size{0};
  std::vector<Vertex> _staged;
  std::vector<Vertex> _batch;
  Needs _needs;
  const Texture* _texture = nullptr;
  const Material* _material = nullptr;
  const Material _standardMaterial;
  std::array<std::shared_ptr<const Shader>, 8> _standardShaders;
  Mesh _stream{Vertex::kLayout, 0};
};

}  // namespace tessaly::inline engine
