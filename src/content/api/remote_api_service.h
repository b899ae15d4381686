#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "content/storage/ordered_file.h"
#include "frame/services/game_service_base.h"

namespace tessaly::content {

class DailyLevelListApi;
class FixedIdInquireApi;
class LaunchDataApi;
class LevelListApi;

/// The way to the content server. It makes the API objects, and keeps the last good answer of each
/// cache key on disk, so that the library shows at once and also without a network.
class RemoteApiService : public GameServiceBase {
 public:
  explicit RemoteApiService(std::string domainAddress) : DataDomain(std::move(domainAddress)) {}

  /// Needs the file service.
  void Init();

  /// Each call makes a new object, which cancels no other's requests.
  std::shared_ptr<content::LaunchDataApi> LaunchDataApi() const;
  std::shared_ptr<LevelListApi> LibraryViewLevelListApi() const;
  std::shared_ptr<DailyLevelListApi> DailyViewLevelListApi() const;
  std::shared_ptr<content::FixedIdInquireApi> FixedIdInquireApi() const;

  /// Stores in the background. A failure is logged, and costs only a cache miss.
  void UpdateApiCache(std::string key, Bytes jsonData);
  Task<std::optional<Bytes>> TryGetApiCache(std::string key);

  const std::string DataDomain;
  const std::string Project = "client";

 private:
  Task<> StoreAnswer(std::string key, Bytes jsonData);
  const OrderedFile& AnswerFile(const std::string& key);
  void LoadLocalApiCacheDict();

  std::string _localApiCachePath;
  std::set<std::string> _apiLocalCacheDict;  ///< The keys whose answer has been written.
  std::optional<OrderedFile> _keysFile;
  std::map<std::string, OrderedFile> _answerFiles;
};

}  // namespace tessaly::content
