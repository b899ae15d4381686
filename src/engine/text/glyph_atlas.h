#pragma once

#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

namespace tessaly::inline engine {

struct DistanceField;

/// The one texture that holds the distance fields of every font's glyphs, with room for about a
/// thousand. Nothing in it ever moves, so copied vertices stay right for the whole run. Adding to
/// it needs no window.
class GlyphAtlas {
 public:
  static constexpr int kSide = 2048;
  static constexpr int kTexelsPerEm = 64;
  /// How far a field reaches beyond its glyph, in texels. Edges are smooth down to an em of
  /// kTexelsPerEm / (2 * kMargin) pixels.
  static constexpr int kMargin = 6;

  static GlyphAtlas& Get() { return PerRun<GlyphAtlas>(); }

  /// The uv rectangle between the centres of the field's corner texels; nothing when it is full.
  std::optional<Rect> Add(const DistanceField& field);

  /// With everything that has been added.
  const Texture& texture();

 private:
  struct Pending {
    Texels texels;
    Int2 corner;
  };

  ShelfPacker _packer{kSide};
  std::vector<Pending> _pending;
  TexturePtr _texture;
};

}  // namespace tessaly::inline engine
