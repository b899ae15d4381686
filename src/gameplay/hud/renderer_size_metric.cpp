/*
 * Works out a picture's size and centre from the rectangle that four marker nodes span. Their
 * positions are read at each call, so a moved marker counts from the next one.
 */
#include "gameplay/hud/renderer_size_metric.h"

namespace tessaly::gameplay {

Vec2 RendererSizeMetric::adaptedSize() const {
  const Vec2 size = room().size();
  // The aspect ratio is height over width: a room 1600 high and a ratio of 2 give 800 × 1600.
  // Other pictures get a square of the shorter side.
  return isWallpaper() ? Vec2(size.y / _specific.aspectRatio, size.y)
                       : Vec2(std::min(size.x, size.y));
}

Vec2 RendererSizeMetric::adaptedCenterOffset() const {
  return {0, room().center().y - (isWallpaper() ? kWallpaperDrop : kSquareDrop)};
}

Rect RendererSizeMetric::room() const {
  return {{_markers.metricLeft.localPosition().x, _markers.metricBottom.localPosition().y},
          {_markers.metricRight.localPosition().x, _markers.metricTop.localPosition().y}};
}

bool RendererSizeMetric::isWallpaper() const {
  return _specific.canvasShape == content::RenderSpecification::CanvasShape::Wallpaper;
}

}  // namespace tessaly::gameplay
