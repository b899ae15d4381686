#pragma once

#include "frame/entity/entity_message.h"

namespace tessaly::browse {

/// The pager or a tab asks the library for a category.
struct CurrentCategoryIndexChanged : EntityMessage {
  int targetIndex = 0;
};

/// A category's page has scrolled.
struct SliderItemContentPositionChanged : EntityMessage {
  /// Grows as the player scrolls down.
  float positionOffset = 0;
  int index = 0;
};

}  // namespace tessaly::browse
