#pragma once

#include "gameplay/model/play_model.h"

namespace tessaly::gameplay {

class PictureRegionRenderer;

/// Turns a touch into a region. A finger is wider than many regions, so it looks around the touched
/// pixel in widening square rings until it meets one that passes the switches.
class ColorSampler {
 public:
  /// It samples whichever picture the renderer shows at the time.
  explicit ColorSampler(const PictureRegionRenderer& renderer) : _renderer(renderer) {}

  /// The position runs from (0, 0) at the picture's bottom left to (1, 1). The further in the zoom,
  /// the fewer rings. Null when none of them holds a match.
  Region* SampleAtPositionWithZoomScale(Vec2 normalizedSamplePosition, float zoomScale,
                                        RegionMap& areas, const Group* currentPlan);

  bool ignoreFilled = true;
  bool onlyInCurrentGroup = true;

 private:
  Region* SampleRing(Int2 center, int ring) const;
  /// These sample the start in any case, and the end only if it is the start.
  Region* HorizontalLoop(int start, int end, int y) const { return Walk({start, y}, {end, y}); }
  Region* VerticalLoop(int start, int end, int x) const { return Walk({x, start}, {x, end}); }
  Region* Walk(Int2 start, Int2 end) const;
  Region* DoCompare(int x, int y) const;

  const PictureRegionRenderer& _renderer;
  RegionMap* _areas = nullptr;
  const Group* _currentPlan = nullptr;
};

}  // namespace tessaly::gameplay
