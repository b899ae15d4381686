#pragma once

// The game's signature on a finished picture: on the screen, and in the image that is saved.

#include "engine/render/render_texture.h"
#include "shell/theme/placement.h"

namespace tessaly::content {
class PicturePlayRecord;
}

namespace tessaly::gameplay {

inline constexpr Vec2 kWatermarkSize{240, 72};
/// In a saved image: its pixels per unit, and its distance in pixels from the top and the right.
inline constexpr float kStampScale = 2;
inline constexpr float kStampMargin = 30;

/// Not on a wallpaper, not for a VIP, and not once it has been removed.
bool NeedsWatermark(const content::PicturePlayRecord& record);

/// A group of `kWatermarkSize`, pinned to a point of its parent, about which it also scales.
Node& BuildWatermark(Node& parent, Vec2 anchor, Vec2 offset = Vec2(0));

/// Draws a node made by `BuildWatermark` into the top right corner of the image.
void StampWatermark(RenderTexture& image, Node& watermark);

}  // namespace tessaly::gameplay
