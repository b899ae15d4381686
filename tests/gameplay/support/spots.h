#pragma once

#include <algorithm>
#include <vector>

#include "content/pictures/picture_data.h"
#include "gameplay/model/play_model.h"

namespace tessaly::test {

/// A place in a finished picture, from (0, 0) at its bottom left to (1, 1), and its colour there.
struct Spot {
  Vec2 place;
  Color color;
};

/// Group by group, the places of the numbers that are large enough to be well clear of any line.
inline std::vector<Spot> SpotsOf(const content::PicturePlayRecord& record) {
  const Vec2 stencilSize = record.data()->imageRenderSpecific()->stencilTextureSize;
  const gameplay::PlayModel model(record.regionConfigs, record.groupConfigs);
  float largest = 0;
  for (const auto& [index, region] : model.regions)
    largest = std::max(largest, region.data.fontSize);
  std::vector<Spot> spots;
  for (const auto& group : model.groups) {
    for (const gameplay::Region* region : group->regions) {
      if (region->data.fontSize < 0.7f * largest) continue;
      spots.push_back({region->NormalizedCenter(stencilSize), group->color});
    }
  }
  return spots;
}

}  // namespace tessaly::test
