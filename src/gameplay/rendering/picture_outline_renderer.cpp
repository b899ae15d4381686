/*
 * Shows an already loaded outline through a material that is tinted when a coloured image is
 * given. `Init` needs a non-null outline, and sets the filter and mip bias on that texture itself,
 * so its other users get them too.
 */
#include "gameplay/rendering/picture_outline_renderer.h"

#include "gameplay/rendering/outline_material.h"

namespace tessaly::gameplay {
namespace {

constexpr float kSharperMips = -0.5f;

}  // namespace

PictureOutlineRenderer::PictureOutlineRenderer(Node& node) : RawImage(node) { Clear(); }

void PictureOutlineRenderer::Init(const TexturePtr& outlineTexture,
                                  const TexturePtr& filledTexture) {
  outlineTexture->SetFilter(FilterMode::Trilinear);
  outlineTexture->SetMipBias(kSharperMips);
  SetTexture(outlineTexture);
  SetMaterial(MakeOutlineMaterial(OutlineSource::Image, filledTexture));
  SetAlpha(1);
}

void PictureOutlineRenderer::Clear() {
  SetTexture(nullptr);
  SetMaterial(nullptr);
  SetAlpha(0);
}

}  // namespace tessaly::gameplay
