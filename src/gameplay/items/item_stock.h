#pragma once

#include "content/player/item_storage.h"
#include "frame/framework.h"

namespace tessaly::gameplay {

/// The player's hints, or buckets.
inline content::ItemStorage::ItemProxy& StockOf(ItemType type) {
  return Framework::Model<content::ItemStorage>().GetProxy(type);
}

}  // namespace tessaly::gameplay
