#pragma once

// The game's drawings. Each folder of assets/art/ is one sheet, packed into one texture when it is
// first asked for, so the sprites of a folder are drawn together. A file "frame@24.svg" is the
// sprite "frame", sliced with a border of 24 units.
//
// Sheet "ui", white for tinting: rounded, outline, shadow (these three sliced), circle, ring, glow,
// gradient (opaque at the top), sparkle, shine. In colour: bulb, bucket, drop, info,
// warning.
// Sheet "scenery": logo, wave, splash, brush, trail.

#include <string_view>

#include "engine/render/sprite_sheet.h"
#include "shell/theme/theme.h"

namespace tessaly::shell::theme {

/// The sprites of the picture cards. This sheet is always 512 pixels square, because it is copied
/// into a corner of the thumbnail atlas.
inline constexpr std::string_view kCardSheet = "card";

const SpriteSheet& GetSheet(std::string_view sheet);

/// By sheet and name: "ui/bulb". Throws std::out_of_range when there is no such drawing.
const Sprite& GetSprite(std::string_view path);

}  // namespace tessaly::shell::theme
