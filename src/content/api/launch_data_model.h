#pragma once

#include <optional>

#include "content/api/launch_data.h"
#include "frame/model/model_base.h"

namespace tessaly::content {

/// Holds the launch data. Its load job fetches them, and start-up waits for that.
class LaunchDataModel : public ModelBase {
 public:
  LaunchDataModel() : ModelBase("LaunchDataModel") {}

  StorageJob BuildLoadTask() override;

  /// Absent before the load, and after it if the request failed with no answer stored.
  std::optional<LaunchData> launchData;

 private:
  Task<> Load();
};

}  // namespace tessaly::content
