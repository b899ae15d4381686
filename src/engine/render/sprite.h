#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace tessaly::inline engine {

/// The uv rectangle of a whole texture.
inline constexpr Rect kWholeUv{{0, 0}, {1, 1}};

/// A part of a texture, with the size that it was designed for. Without a texture it is "no
/// sprite", and all its numbers are zero.
struct Sprite {
  TexturePtr texture;
  Rect uv;
  Vec2 size{0};   ///< Design units.
  Insets border;  ///< The edges that keep their size when it is sliced, in design units.

  /// All of a texture, a unit to a pixel.
  static Sprite Of(const TexturePtr& texture) {
    return texture ? Sprite{texture, kWholeUv, texture->size()} : Sprite{};
  }

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace tessaly::inline engine
