/*
 * Turns a canvas type, as text or as a shape, into its fixed constants. The text form maps the two
 * known names to shapes and lets the shape form fill in the values. The thumbnail width is asked
 * of the framework on each build, while the other sizes are constants.
 */
#include "content/pictures/render_specification.h"

#include "frame/framework.h"

namespace tessaly::content {

RenderSpecification RenderSpecification::BuildByStringType(std::string_view canvasType) {
  // The dereference relies on the switch below returning a value for this shape.
  if (canvasType == "normal") return *BuildByCanvasType(CanvasShape::Square);
  if (canvasType == "wallpaper") return *BuildByCanvasType(CanvasShape::Wallpaper);
  // The shape here still reads Square, so only the zero sizes and scales tell an unknown type
  // apart.
  return {};
}

std::optional<RenderSpecification> RenderSpecification::BuildByCanvasType(CanvasShape canvasType) {
  // 2180 / 1080 is about 2.02, so a thumbnail 540 wide becomes about 1090 high.
  constexpr float kTall = kWallpaperCanvas.y / kWallpaperCanvas.x;
  const auto thumbnail =
      static_cast<float>(Framework::GetSize(Framework::SizeType::ThumbnailSaveSize));

  switch (canvasType) {
    case CanvasShape::Square:
      return RenderSpecification{.aspectRatio = 1,
                                 .minScale = 0.9f,
                                 .maxScale = 20,
                                 .outlineTextureSize = {2048, 2048},
                                 .stencilTextureSize = {2048, 2048},
                                 .thumbnailSaveSize = {thumbnail, thumbnail},
                                 .wallpaperSaveSize = {1024, 1024},
                                 .canvasShape = canvasType};
    case CanvasShape::Wallpaper:
      return RenderSpecification{.aspectRatio = kTall,
                                 .minScale = 0.9f,
                                 .maxScale = 10,
                                 .outlineTextureSize = {2048, 4096},
                                 .stencilTextureSize = kWallpaperCanvas,
                                 .thumbnailSaveSize = {thumbnail, kTall * thumbnail},
                                 .wallpaperSaveSize = kWallpaperCanvas,
                                 .canvasShape = canvasType};
  }
  return std::nullopt;
}

}  // namespace tessaly::content
