/*
 * Gives SubscribeView references to the parts of the built popup; the struct itself owns none of
 * them.
 */
#pragma once

#include <array>

#include "engine/scene/canvas_group.h"

namespace tessaly::economy {

class ShopViewSubscribeItem;

struct SubscribeLayout {
  static SubscribeLayout Build(Node& root);

  CanvasGroup& group;
  Node& subscribeScrollRect;
  /// By `SubscribeType`.
  std::array<ShopViewSubscribeItem*, 3> periods;
};

}  // namespace tessaly::economy
