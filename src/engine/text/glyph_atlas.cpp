/*
 * Adds distance fields to the shared texture in two stages: Add reserves a place and queues the
 * texels, and texture() uploads the queue.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/text/distance_field.h"

namespace tessaly::inline engine {

std::optional<Rect> GlyphAtlas::Add(const DistanceField& field) {
  const std::optional<Int2> corner = _packer.Place(field.size);
  if (!corner) return std::nullopt;
  _pending.push_back({Texels(field.size.x, field.size.y, field.values), *corner});
  // A field 40 texels wide at x = 0 spans 0.5 / 2048 to 39.5 / 2048.
  return Rect{(Vec2(*corner) + 0.5f) / Vec2(kSide),
              (Vec2(*corner + field.size) - 0.5f) / Vec2(kSide)};
}

const Texture& GlyphAtlas::texture() {
  if (!_texture) _texture = Texture::Create(kSide, kSide, {.format = TextureFormat::R16Float});
  for (const auto& [texels, corner] : _pending) _texture->Upload(texels, corner.x, corner.y);
  _pending.clear();
  return *_texture;
}

}  // namespace tessaly::inline engine
