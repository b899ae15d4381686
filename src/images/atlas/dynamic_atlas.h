#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/node.h"

namespace tessaly::images {

/// The one texture that every picture card draws from. Its bottom left corner holds a copy of the
/// cards' sprite sheet, and the rest is cells for thumbnails, which `ThumbnailTextureManager` hands
/// out. It is large, so it is released while a picture is open. Positions are pixels from its
/// bottom left.
class DynamicAtlas : public Component {
 public:
  /// The side of the corner that the sprite sheet is copied into.
  static constexpr int kSpriteCornerSize = 512;
  /// The radius of a thumbnail's corners, as a share of its side.
  static constexpr float kCornerRadius = 0.08f;

  /// Without a sprite sheet, the corner stays clear.
  explicit DynamicAtlas(Node& node, TexturePtr preoccupyAtlasTextureRef = nullptr);

  /// Counts from the next `CreateTexture` on.
  void SetSpriteSheet(TexturePtr texture) { _preoccupyAtlasTextureRef = std::move(texture); }

  /// Null before `CreateTexture` and after `ReleaseTexture`.
  TexturePtr atlasTexture() const { return _renderTexture; }

  /// At the size that the picture grid asks for by now.
  void CreateTexture();
  void ReleaseTexture();

  /// Draws a part of a texture into a cell as a thumbnail: on white, sharpened, with round corners,
  /// and with more contrast if it is bare line art. Returns the uv rectangle that shows it.
  Rect CopyTo(Vec2 position, Vec2 size, const TexturePtr& texture, Vec2 textureMinUv,
              Vec2 textureMaxUv, bool neverPlayed);

  /// Throws std::logic_error while there is no atlas, as `CopyTo` does.
  void DrawTexture(Vec2 position, Vec2 size, const TexturePtr& texture, const Material& material,
                   const Rect& uv = kWholeUv);

 private:
  void DrawTextureSharpen(const Rect& place, const TexturePtr& texture, const Rect& band,
                          bool neverPlayed);

  TexturePtr _preoccupyAtlasTextureRef;
  RenderTexturePtr _renderTexture;
  Material _copyMaterial;
};

}  // namespace tessaly::images
