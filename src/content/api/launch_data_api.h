#pragma once

#include "content/api/answers.h"
#include "content/api/api_info.h"

namespace tessaly::content {

/// Fetches the library's banners and categories.
class LaunchDataApi : public ApiInfo<LaunchAnswer, LaunchData> {
 public:
  using ApiInfo::ApiInfo;

  /// Gives the answer stored for this version of the game if there is one. The fresh answer then
  /// only replaces it for the next start.
  Task<std::optional<LaunchData>> GetRequestData(std::string version);

 private:
  std::string AddParameter(const std::string& url) const override;
  LaunchData Convert(const LaunchAnswer& apiResult) const override;

  std::string _version;
};

}  // namespace tessaly::content
