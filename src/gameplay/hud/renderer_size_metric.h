#pragma once

#include "content/pictures/render_specification.h"
#include "engine/scene/node.h"

namespace tessaly::gameplay {

/// Says how large a picture is drawn at zoom 1, and where: as large as fits between four markers.
class RendererSizeMetric final : public Component {
 public:
  /// How far below the middle of the markers a picture is centred.
  static constexpr float kWallpaperDrop = 80;
  static constexpr float kSquareDrop = 90;

  /// Their local positions count.
  struct Markers {
    const Node& metricTop;
    const Node& metricBottom;
    const Node& metricLeft;
    const Node& metricRight;
  };

  RendererSizeMetric(Node& node, const Markers& markers) : Component(node), _markers(markers) {}

  void SetRenderSpecific(const content::RenderSpecification& specific) { _specific = specific; }

  Vec2 adaptedSize() const;
  Vec2 adaptedCenterOffset() const;

 private:
  Rect room() const;
  bool isWallpaper() const;

  Markers _markers;
  content::RenderSpecification _specific;
};

}  // namespace tessaly::gameplay
