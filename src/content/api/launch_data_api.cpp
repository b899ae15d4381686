/*
 * Builds the launch request and stores its answer by version: version 1.2 uses the key Launch1.2,
 * so an updated game does not start from the answer of an older one.
 */
#include "content/api/launch_data_api.h"

#include <fmt/core.h>

#include "content/api/query.h"
#include "frame/boot/app_facts.h"

namespace tessaly::content {

Task<std::optional<LaunchData>> LaunchDataApi::GetRequestData(std::string version) {
  // Set first, since `AddParameter` reads it once the run starts.
  _version = std::move(version);
  return RunCacheFirst("Launch" + _version);
}

std::string LaunchDataApi::AddParameter(const std::string& url) const {
  return fmt::format("{}?app_info_id={}&version={}&{}", url, AppFacts::thisAppID,
                     QueryValue(_version), LocalTimeQuery());
}

LaunchData LaunchDataApi::Convert(const LaunchAnswer& apiResult) const {
  return ConvertLaunchAnswer(apiResult);
}

}  // namespace tessaly::content
