#pragma once

#include "content/pictures/render_specification.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace tessaly::gameplay {

/// Draws the player's work into a texture, upright and on white: the filled regions and the lines,
/// without numbers or highlights. It draws the region renderer's own mesh, so switch that
/// renderer's animations off around a call.
class GameplaySaver final : public Component {
 public:
  using Component::Component;

  /// `filledTexture` may be null. `outlineTexture` is the outline renderer's copy for saving.
  void Init(const content::RenderSpecification& renderSpecific, Vec2 rendererSize,
            const TexturePtr& stencilTexture, TexturePtr filledTexture, TexturePtr outlineTexture,
            MeshPtr mesh);
  /// Lets go of the picture.
  void Clear();

  /// Draws into the saver's one thumbnail texture, and returns that.
  const RenderTexturePtr& GetThumbnailTexture(bool useColorOutline);
  /// `useColorOutline` tints the lines, if the picture has a coloured image. Throws
  /// std::logic_error when there is no picture.
  void SaveToTexture(RenderTexture& texture, bool useColorOutline) const;

 private:
  void Draw(RenderTexture& texture, bool useColorOutline) const;

  Material _saveMaterial;
  MeshPtr _mesh;
  TexturePtr _filledTexture;
  TexturePtr _outlineTexture;
  RenderTexturePtr _thumbnailTexture;
  Vec2 _rendererSize{0};
};

}  // namespace tessaly::gameplay
