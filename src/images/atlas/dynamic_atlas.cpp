/*
 * Manages one large render texture and the material that draws thumbnails into it. CreateTexture
 * has to come before any drawing: it copies the sprite sheet into the corner and renders the mask
 * that the copy material keeps. CopyTo then draws one cell at a time and returns where the result
 * lies in uv units.
 */
#include "images/atlas/dynamic_atlas.h"

#include <stdexcept>

#include "frame/framework.h"

namespace tessaly::images {
namespace {

constexpr int kMaskSize = 512;
/// The clear margin within a cell, which keeps filtering from reaching the next one.
constexpr float kCellPadding = 2;
constexpr float kLineArtContrast = 0.3f;

TexturePtr RenderMask() {
  const auto mask = RenderTexture::Create(kMaskSize, kMaskSize, {.format = TextureFormat::R8});
  Material roundedSquare("thumbnail_mask", BlendMode::Replace);
  roundedSquare.SetFloat("_Side", kMaskSize);
  roundedSquare.SetFloat("_Radius", kMaskSize * DynamicAtlas::kCornerRadius);
  mask->Draw(nullptr, mask->bounds(), roundedSquare);
  return mask;
}

}  // namespace

DynamicAtlas::DynamicAtlas(Node& node, TexturePtr preoccupyAtlasTextureRef)
    : Component(node), _preoccupyAtlasTextureRef(std::move(preoccupyAtlasTextureRef)) {}

void DynamicAtlas::CreateTexture() {
  // The old texture and mask are let go of before the new ones are made, so this object never
  // holds two atlases.
  ReleaseTexture();
  const int side = Framework::GetSize(Framework::SizeType::DynamicTextureSize);
  _renderTexture = RenderTexture::Create(side, side);
  if (_preoccupyAtlasTextureRef) {
    DrawTexture(Vec2(0), Vec2(kSpriteCornerSize), _preoccupyAtlasTextureRef,
                Material(BlendMode::Replace));
  }

  _copyMaterial = Material("thumbnail_copy", BlendMode::Replace);
  _copyMaterial.SetFloat("texelSize", 1.0f / kMaskSize);
  _copyMaterial.SetTexture("_MaskTex", RenderMask());
}

void DynamicAtlas::ReleaseTexture() {
  _renderTexture.reset();
  _copyMaterial = Material();
}

Rect DynamicAtlas::CopyTo(Vec2 position, Vec2 size, const TexturePtr& texture, Vec2 textureMinUv,
                          Vec2 textureMaxUv, bool neverPlayed) {
  // A cell of 256 at (512, 0) is drawn from (514, 2) to (766, 254). In an atlas of 2048, its uv
  // then runs from about 0.251 to 0.374 across. The drawing comes before the division because it
  // throws when there is no texture.
  const Rect place = Rect::FromSize(position, size).Inset(Insets::All(kCellPadding));
  DrawTextureSharpen(place, texture, {textureMinUv, textureMaxUv}, neverPlayed);
  return {place.min / _renderTexture->size(), place.max / _renderTexture->size()};
}

void DynamicAtlas::DrawTexture(Vec2 position, Vec2 size, const TexturePtr& texture,
                               const Material& material, const Rect& uv) {
  if (!_renderTexture) throw std::logic_error("The thumbnail atlas has not been created");
  _renderTexture->Draw(texture, Rect::FromSize(position, size), material, uv);
}

void DynamicAtlas::DrawTextureSharpen(const Rect& place, const TexturePtr& texture,
                                      const Rect& band, bool neverPlayed) {
  // The material is shared by all thumbnails, so both values are set for each draw; otherwise the
  // last picture's would stay. The band goes in as corner and size: (0, 0.5) to (1, 1) becomes (0,
  // 0.5, 1, 0.5).
  _copyMaterial.SetFloat("constast", neverPlayed ? kLineArtContrast : 0);
  _copyMaterial.SetVector("_Band", Vec4(band.min, band.size()));
  DrawTexture(place.min, place.size(), texture, _copyMaterial, band);
}

}  // namespace tessaly::images
