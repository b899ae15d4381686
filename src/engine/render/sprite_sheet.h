#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/bitmap.h"
#include "engine/render/sprite.h"

namespace tessaly::inline engine {

struct SpriteSource {
  std::string name;
  Bitmap bitmap;
  Insets border;  ///< In design units.
};

struct SpriteSheetOptions {
  std::optional<int> side;  ///< Of the square texture. Absent: as large as the sprites need.
  float pixelsPerUnit = 2;  ///< Bitmap pixels to one design unit.
};

/// Many small pictures packed into one texture, so that all of them are drawn together. Each takes
/// up its size plus 8 pixels, rounded up to a multiple of 8, which keeps neighbours from bleeding
/// into it when it is drawn small.
class SpriteSheet {
 public:
  /// Throws std::length_error when the sprites do not fit.
  explicit SpriteSheet(std::span<const SpriteSource> sources,
                       const SpriteSheetOptions& options = {});

  const TexturePtr& texture() const { return _texture; }

  /// Null when there is none of that name.
  const Sprite* Find(std::string_view name) const;

  /// Throws std::out_of_range when there is none of that name.
  const Sprite& Get(std::string_view name) const;

 private:
  TexturePtr _texture;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace tessaly::inline engine
