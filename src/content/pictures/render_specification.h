#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace tessaly::content {

/// The constants of one canvas shape: its zoom limits, and the sizes in pixels of its textures and
/// of the images that are saved from it.
struct RenderSpecification {
  enum class CanvasShape { Square, Wallpaper };

  static constexpr Vec2 kWallpaperCanvas{1080, 2180};

  /// For "normal" or "wallpaper". Any other text gives a specification that is all zeros.
  static RenderSpecification BuildByStringType(std::string_view canvasType);
  static std::optional<RenderSpecification> BuildByCanvasType(CanvasShape canvasType);

  float aspectRatio = 0;  ///< Height over width.
  float minScale = 0;
  float maxScale = 0;
  Vec2 outlineTextureSize;
  Vec2 stencilTextureSize;
  Vec2 thumbnailSaveSize;
  Vec2 wallpaperSaveSize;
  CanvasShape canvasShape = CanvasShape::Square;

  bool operator==(const RenderSpecification&) const = default;
};

}  // namespace tessaly::content
