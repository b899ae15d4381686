/*
 * Makes the API objects and runs the disk cache of answers. A set of keys in memory, loaded from
 * its own file by `Init`, decides whether an answer is looked for at all; each answer lies in a
 * file of its own. A store writes the answer, then lists its key, then saves the set. Whatever
 * touches the cache needs `Init` to have run.
 */
#include "content/api/remote_api_service.h"

#include "content/api/launch_data_api.h"
#include "content/api/level_list_api.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/framework.h"
#include "frame/services/file_service.h"
#include "platform/formats/nrbf.h"
#include "platform/net/web_request.h"

namespace tessaly::content {

void RemoteApiService::Init() {
  _localApiCachePath = Framework::Service<FileService>().cacheRoot() + "/apicache";
  FileService::CreateDirectory(_localApiCachePath);
  _keysFile.emplace(_localApiCachePath + "/localApiCache.data");
  LoadLocalApiCacheDict();
  _initState.Confirm();
}

std::shared_ptr<LaunchDataApi> RemoteApiService::LaunchDataApi() const {
  // Qualified with the namespace, since inside this class the bare name means the method.
  return std::make_shared<content::LaunchDataApi>(DataDomain, Project, "init_data");
}

std::shared_ptr<LevelListApi> RemoteApiService::LibraryViewLevelListApi() const {
  return std::make_shared<LevelListApi>(DataDomain, Project, "category_paints");
}

std::shared_ptr<DailyLevelListApi> RemoteApiService::DailyViewLevelListApi() const {
  return std::make_shared<DailyLevelListApi>(DataDomain, Project, "daily_paints");
}

std::shared_ptr<FixedIdInquireApi> RemoteApiService::FixedIdInquireApi() const {
  return std::make_shared<content::FixedIdInquireApi>(DataDomain, Project, "one_paint/");
}

void RemoteApiService::UpdateApiCache(std::string key, Bytes jsonData) {
  StoreAnswer(std::move(key), std::move(jsonData)).Detach();
}

Task<std::optional<Bytes>> RemoteApiService::TryGetApiCache(std::string key) {
  if (!_apiLocalCacheDict.contains(key)) {
    Log::Info("【缓存】接口缓存{}不存在，等待接口中", key);
    co_return std::nullopt;
  }
  Log::Info("【缓存】接口缓存{}已找到!!", key);
  try {
    // Awaited inside the `try`, so a failed read ends as a miss. The job holds a copy of the file
    // object and does not touch the map.
    co_return co_await RunOnPool([file = AnswerFile(key)] { return file.Read(); });
  } catch (const std::exception& error) {
    Log::Exception(error);
    co_return std::nullopt;
  }
}

Task<> RemoteApiService::StoreAnswer(std::string key, Bytes jsonData) {
  try {
    co_await AnswerFile(key).Write(std::move(jsonData));
    // Listed only after its answer has been written. If the write throws, a new key stays unlisted
    // and goes on being a miss.
    _apiLocalCacheDict.insert(key);
    Log::Info("【缓存】接口缓存字典更新");

    const std::vector keys(_apiLocalCacheDict.begin(), _apiLocalCacheDict.end());
    co_await _keysFile->Write(platform::nrbf::WriteStringSet(keys));
    Log::Info("【缓存】接口缓存字典保存成功");
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

const OrderedFile& RemoteApiService::AnswerFile(const std::string& key) {
  // Escaped, because part of a key comes from outside and must not lead out of the folder.
  const std::string path = fmt::format("{}/{}.data", _localApiCachePath, platform::EscapeUrl(key));
  return _answerFiles.try_emplace(key, path).first->second;
}

// If the key file is missing, empty or unreadable, the set stays empty, and the next successful
// store replaces the file with the keys known by then.
void RemoteApiService::LoadLocalApiCacheDict() {
  try {
    const std::optional<Bytes> bytes = _keysFile->Read();
    if (!bytes || bytes->empty()) return;
    const std::vector<std::string> keys = platform::nrbf::ReadStringSet(*bytes);
    _apiLocalCacheDict.insert(keys.begin(), keys.end());
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace tessaly::content
