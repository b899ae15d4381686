/*
 * Draws into a texture with the same batcher and scene traversal that serve the window. Each
 * drawing call first makes this texture the batcher's target and its bounds the clip, then adds
 * geometry. Clear goes straight to the GPU wrapper instead.
 */
#include "engine/render/render_texture.h"

#include "engine/render/batcher.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/scene_renderer.h"

namespace tessaly::inline engine {
namespace {

Batcher& BatcherFor(const Texture& target) {
  auto& batcher = PerRun<Batcher>();
  batcher.Begin(&target, target.size());
  return batcher;
}

}  // namespace

RenderTexturePtr RenderTexture::Create(int width, int height, const TextureOptions& options) {
  auto texture = std::make_shared<RenderTexture>(width, height, options);
  // New texture storage has undefined content.
  texture->Clear({0, 0, 0, 0});
  return texture;
}

void RenderTexture::Clear(Color color) {
  Gpu& gpu = Gpu::Get();
  gpu.BindTarget(this, size());
  gpu.Clear(color);
}

void RenderTexture::Draw(const TexturePtr& source, const Rect& destination,
                         const Material& material, const Rect& uv, Color color) {
  std::vector<Vertex> quad;
  AppendQuad(quad, destination, uv, color);
  Batcher& batcher = BatcherFor(*this);
  batcher.Add(quad, source.get(), &material, {.clip = bounds()});
  batcher.Flush();
}

void RenderTexture::DrawMesh(const Mesh& mesh, const Material& material, const Affine& toPixels,
                             const TexturePtr& mainTexture) {
  BatcherFor(*this).AddMesh(mesh, mainTexture.get(), &material, {toPixels, bounds()});
}

void RenderTexture::DrawNode(Node& node, const Rect& view) {
  // An empty view would make the scale below divide by zero.
  if (view.empty()) return;
  const Vec2 scale = size() / view.size();
  Batcher& batcher = BatcherFor(*this);
  // The view's lower corner must land on pixel (0, 0). For a 200 x 100 texture and a 100 x 50 view
  // from (10, 20), the scale is 2 and the shift (-20, -40). The node's own local matrix is left
  // out because `view` is in its space.
  SceneRenderer::DrawSubtree(node, {Affine::Compose(-view.min * scale, 0, scale), bounds()},
                             batcher);
  batcher.Flush();
}

}  // namespace tessaly::inline engine
