/*
 * Loads a picture's outline, reduces it to a one-channel ink texture and shows that with a
 * material chosen by zoom. `Init` clears the old picture and starts `Load`, which decodes the
 * outline, makes the smaller copy for saving, pauses briefly and then draws the ink. The node
 * stays transparent until the ink is in place.
 */
#include "gameplay/rendering/game_view_tiled_outline_renderer.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "frame/framework.h"
#include "gameplay/rendering/outline_material.h"
#include "images/loading/resource_service.h"

namespace tessaly::gameplay {
namespace {

using images::ResourceService;

constexpr int kDisplaySide = 2048;
constexpr int kSaveSide = 1024;
/// The whole picture is shown at as little as a fifth of the display texture's size.
constexpr int kDisplayMips = 4;
constexpr float kSharperMips = -0.5f;

/// Beyond this zoom a texel is larger than a pixel.
constexpr float kSmoothAboveZoom = 2.5f;
/// Lets the loading screen draw between the two passes over the image.
constexpr float kBreatherSeconds = 0.03f;

Task<TexturePtr> LoadOutline(const content::Url& url, float aspectRatio, bool isV2Zip) {
  auto& resources = Framework::Service<ResourceService>();
  Log::Info("【V2】使用{}线稿", isV2Zip ? "v2" : "v1");
  if (isV2Zip) {
    return resources.RawLoad(url,
                             ResourceService::WEBP{.width = kDisplaySide, .height = kDisplaySide});
  }
  const int height = FloorToInt(aspectRatio) * kDisplaySide;
  return resources.RawLoad(url, ResourceService::PDF{.width = kDisplaySide, .height = height});
}

TexturePtr ExtractInk(const TexturePtr& outline) {
  const auto ink = RenderTexture::Create(
      kDisplaySide, kDisplaySide,
      {.format = TextureFormat::R8, .mipCount = kDisplayMips, .mipBias = kSharperMips});
  // Only a PDF outline with an aspect ratio of 2 or more is taller than the square it is drawn
  // into: 2 gives 2 * 2048 = 4096 rows, and selects the `TALL` variant.
  Material converter("outline_ink", BlendMode::Replace,
                     outline->height() > kDisplaySide ? "#define TALL" : "");
  converter.SetVector("_TexelSize", 1.0f / ink->size());
  ink->Draw(outline, ink->bounds(), converter);
  ink->GenerateMips();
  return ink;
}

}  // namespace

GameViewTiledOutlineRenderer::GameViewTiledOutlineRenderer(Node& node) : RawImage(node) {
  Dispose();
}

Task<> GameViewTiledOutlineRenderer::Init(content::Url outlineTextureUrl,
                                          const content::RenderSpecification& specific,
                                          bool isV2Zip) {
  Dispose();
  // The ratio is copied out here, so `specific` need not outlive this call while the load runs.
  return Load(_picture, std::move(outlineTextureUrl), specific.aspectRatio, isV2Zip);
}

Task<> GameViewTiledOutlineRenderer::Load(Owner&, content::Url url, float aspectRatio,
                                          bool isV2Zip) {
  const TexturePtr outline = co_await LoadOutline(url, aspectRatio, isV2Zip);
  _outlineTextureForSave =
      Framework::Service<ResourceService>().ResizeTexture(outline, kSaveSide, kSaveSide);
  co_await Delay(kBreatherSeconds);
  // The texture has to be set before `UpdateMaterial`, which changes the filter on it.
  SetTexture(ExtractInk(outline));
  SetAlpha(1);
  UpdateMaterial();
}

void GameViewTiledOutlineRenderer::Dispose() {
  // The load is ended first, so that it cannot put its textures back after the lines below have
  // cleared them.
  _picture.EndWork();
  _outlineTextureForSave.reset();
  SetTexture(nullptr);
  SetMaterial(nullptr);
  SetAlpha(0);
}

void GameViewTiledOutlineRenderer::UpdateSmoothState(float zoomScale) {
  const bool smooth = zoomScale > kSmoothAboveZoom;
  // The new state is recorded even without a texture, and `Load` applies it later through
  // `UpdateMaterial`. With a texture, the material is rebuilt only when the threshold is crossed:
  // going from 2.4 to 2.6 rebuilds it, from 2.6 to 3 does not.
  if (std::exchange(_useSmooth, smooth) != smooth && texture()) UpdateMaterial();
}

void GameViewTiledOutlineRenderer::UpdateMaterial() {
  sharedTexture()->SetFilter(_useSmooth ? FilterMode::Bilinear : FilterMode::Trilinear);
  SetMaterial(
      MakeOutlineMaterial(_useSmooth ? OutlineSource::MagnifiedSoftInk : OutlineSource::SoftInk));
}

}  // namespace tessaly::gameplay
