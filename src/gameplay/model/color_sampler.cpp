/*
 * Finds the region that a touch most likely means. The touched point becomes a stencil pixel, and
 * square rings around it are searched from the inside out, each as eight walks along its sides.
 * DoCompare judges every sampled pixel by the map and group stored at the start of the call, and
 * the first match ends the search.
 */
#include "gameplay/model/color_sampler.h"

#include <utility>

#include "gameplay/rendering/picture_region_renderer.h"

namespace tessaly::gameplay {
namespace {

/// How far a touch reaches at zoom 1, in stencil pixels.
constexpr float kReach = 50;

constexpr int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

Region* ColorSampler::SampleAtPositionWithZoomScale(Vec2 normalizedSamplePosition, float zoomScale,
                                                    RegionMap& areas, const Group* currentPlan) {
  // The zoom is a divisor below, so zero or less is turned away here.
  if (!_renderer.stencil() || zoomScale <= 0) return nullptr;
  _areas = &areas;
  _currentPlan = currentPlan;

  const Int2 center(normalizedSamplePosition * _renderer.stencilSize());
  // At zoom 1 this gives 50 rings, and at zoom 4 it gives 13, from 12.5 rounded up.
  const int lastRing = CeilToInt(kReach / zoomScale);
  for (int ring = 0; ring <= lastRing; ++ring) {
    if (Region* region = SampleRing(center, ring)) return region;
  }
  return nullptr;
}

/// Each side is walked from its middle outwards, so that nearer pixels come first.
Region* ColorSampler::SampleRing(Int2 center, int ring) const {
  const Int2 size = _renderer.stencil()->size();
  // Near an edge the ring is cut to the image: centre 3 with ring 10 starts at 0, not -7.
  const int left = std::max(center.x - ring, 0);
  const int right = std::min(center.x + ring, size.x - 1);
  const int bottom = std::max(center.y - ring, 0);
  const int top = std::min(center.y + ring, size.y - 1);

  for (const int y : {bottom, top}) {
    for (const int x : {left, right}) {
      if (Region* region = HorizontalLoop(center.x, x, y)) return region;
    }
  }
  for (const int x : {left, right}) {
    for (const int y : {bottom, top}) {
      if (Region* region = VerticalLoop(center.y, y, x)) return region;
    }
  }
  return nullptr;
}

Region* ColorSampler::Walk(Int2 start, Int2 end) const {
  const Int2 step(Sign(end.x - start.x), Sign(end.y - start.y));
  Int2 position = start;
  // Ring 0 starts where it ends, so the body has to run before the test. From 5 to 3 it samples 5
  // and 4. Start and end must share a row or column, or the walk could miss its end.
  do {
    if (Region* region = DoCompare(position.x, position.y)) return region;
    position += step;
  } while (position != end);
  return nullptr;
}

// Null only rejects this pixel, and the search goes on to the next.
Region* ColorSampler::DoCompare(int x, int y) const {
  const int index = Stencil::KeyOf(_renderer.GetStencilColor(x, y));
  const auto found = index == Stencil::kNoRegion ? _areas->end() : _areas->find(index);
  if (found == _areas->end()) return nullptr;

  Region& region = found->second;
  if (!region.plan) return nullptr;  // It has no colour to be filled with.
  if (ignoreFilled && region.filled()) return nullptr;
  if (onlyInCurrentGroup && region.plan != _currentPlan) return nullptr;
  return &region;
}

}  // namespace tessaly::gameplay
