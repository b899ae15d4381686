/*
 * Renders the picture's regions and then its lines into a texture of the requested size. `Init`
 * keeps the mesh and textures that the drawing calls use, and `_mesh` doubles as the sign that
 * there is a picture, so those calls throw before `Init` and after `Clear`.
 */
#include "gameplay/rendering/gameplay_saver.h"

#include <stdexcept>

#include "gameplay/rendering/outline_material.h"

namespace tessaly::gameplay {
namespace {

/// In a narrower texture the lines are too thin to hide the steps of the regions' edges, so it is
/// drawn at twice the size and scaled down.
constexpr int kMinDirectWidth = 600;

}  // namespace

void GameplaySaver::Init(const content::RenderSpecification& renderSpecific, Vec2 rendererSize,
                         const TexturePtr& stencilTexture, TexturePtr filledTexture,
                         TexturePtr outlineTexture, MeshPtr mesh) {
  _saveMaterial = Material("region", BlendMode::Alpha,
                           filledTexture ? "#define SETTLED\n#define TEXTURED" : "#define SETTLED");
  _saveMaterial.SetTexture("_StencilTex", stencilTexture);
  _saveMaterial.SetTexture("_FilledTex", filledTexture);
  // The move has to follow the uses above: a moved-from pointer would give the material no
  // coloured image.
  _filledTexture = std::move(filledTexture);
  _outlineTexture = std::move(outlineTexture);
  _mesh = std::move(mesh);
  _rendererSize = rendererSize;

  const Int2 size(renderSpecific.thumbnailSaveSize);
  _thumbnailTexture = RenderTexture::Create(size.x, size.y);
}

void GameplaySaver::Clear() {
  _saveMaterial = Material();
  _mesh.reset();
  _filledTexture.reset();
  _outlineTexture.reset();
  _thumbnailTexture.reset();
}

const RenderTexturePtr& GameplaySaver::GetThumbnailTexture(bool useColorOutline) {
  if (!_mesh) throw std::logic_error("There is no picture to save");
  SaveToTexture(*_thumbnailTexture, useColorOutline);
  return _thumbnailTexture;
}

void GameplaySaver::SaveToTexture(RenderTexture& texture, bool useColorOutline) const {
  if (!_mesh) throw std::logic_error("There is no picture to save");
  // A texture 600 wide is drawn directly, while one 512 wide is drawn at 1024 and scaled down.
  if (texture.width() >= kMinDirectWidth) return Draw(texture, useColorOutline);

  const RenderTexturePtr doubled = RenderTexture::Create(2 * texture.width(), 2 * texture.height());
  Draw(*doubled, useColorOutline);
  // Replacing the pixels, not blending them, keeps an earlier save from showing through.
  texture.Draw(doubled, texture.bounds(), Material(BlendMode::Replace));
}

void GameplaySaver::Draw(RenderTexture& texture, bool useColorOutline) const {
  texture.Clear(Color{});
  // The mesh is in renderer units, so a renderer 1000 wide and a texture 500 wide give a scale of
  // 0.5. `_rendererSize` must not be zero in either direction.
  texture.DrawMesh(*_mesh, _saveMaterial,
                   Affine::Compose(Vec2(0), 0, texture.size() / _rendererSize));
  const TexturePtr tint = useColorOutline ? _filledTexture : nullptr;
  texture.Draw(_outlineTexture, texture.bounds(), *MakeOutlineMaterial(OutlineSource::Ink, tint));
}

}  // namespace tessaly::gameplay
