/*
 * Walks the node tree depth first and hands each visible graphic to the batcher, along with the
 * transform, clip and alpha gathered on the way down. Window frames and screenshots share Draw,
 * which sets the target, clears it, adds the tree and flushes. Render alone looks at the skip
 * setting.
 */
#include "engine/render/scene_renderer.h"

#include "engine/core/scope_guard.h"
#include "engine/render/batcher.h"
#include "engine/render/gl/gpu.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/rect_mask.h"
#include "engine/scene/stage.h"
#include "engine/ui/graphic.h"

namespace tessaly::inline engine {

void SceneRenderer::Render(Stage& stage) {
  if (!_skipPixels) return Draw(stage);

  // The driver holds on to a deleted texture until it has been given another frame.
  Gpu& gpu = Gpu::Get();
  // After a texture deletion the dry run stays off for this frame, so the driver does get its
  // commands; the rasterizer discard still keeps pixels from being drawn.
  gpu.SetDryRun(!gpu.releaseQueue()->TakeTextureDeleted());
  glEnable(GL_RASTERIZER_DISCARD);
  // The guard also restores both settings when drawing throws; otherwise later screenshots would
  // come out without pixels.
  const ScopeGuard restore([&gpu] {
    glDisable(GL_RASTERIZER_DISCARD);
    gpu.SetDryRun(false);
  });
  Draw(stage);
}

void SceneRenderer::WaitForPixels() {
  const GlSection section;
  glFinish();
}

Bitmap SceneRenderer::Screenshot(Stage& stage) {
  Draw(stage);
  return Gpu::Get().ReadPixels(stage.screenSize());
}

void SceneRenderer::Draw(Stage& stage) {
  auto& batcher = PerRun<Batcher>();
  batcher.Begin(nullptr, stage.screenSize());
  Gpu::Get().Clear(_background.WithAlpha(1));
  DrawSubtree(stage.root(), {stage.root().localMatrix(), {{0, 0}, stage.screenSize()}}, batcher);
  batcher.Flush();
}

// `state` is a copy, so what a node changes reaches its descendants but not its siblings. A group
// at 0.5 inside another at 0.5 draws at 0.25.
void SceneRenderer::DrawSubtree(Node& node, DrawState state, Batcher& batcher) {
  const auto [graphic, group, mask] = node.shortcuts;
  if (group && group->enabled()) state.alpha *= group->alpha();
  if (mask && mask->enabled())
    state.clip = state.clip.Intersection(state.toPixels.Bounds(node.rect()));
  if (state.alpha <= 0 || state.clip.empty()) return;

  if (graphic && graphic->enabled()) RunGuarded([&] { graphic->Draw(batcher, state); });
  for (const auto& child : node.children()) {
    // Only children are tested here, so the node a caller passes in is drawn even when inactive.
    if (!child->active() || !child->drawn()) continue;
    DrawSubtree(*child, {state.toPixels * child->localMatrix(), state.clip, state.alpha}, batcher);
  }
}

}  // namespace tessaly::inline engine
