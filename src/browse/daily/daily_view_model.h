#pragma once

#include "content/lists/level_list.h"
#include "frame/model/model_base.h"

namespace tessaly::browse {

/// The daily feed, today's picture first. It fills as the player scrolls, and nothing is stored.
class DailyViewModel final : public ModelBase {
 public:
  /// Needs `RemoteApiService`.
  DailyViewModel();

  content::LevelList levelList;
};

}  // namespace tessaly::browse
