/*
 * Asks for pages of pictures by category, for the daily list, or for up to two pictures by id.
 * Each request first saves its arguments in members, because `AddParameter` reads them from there
 * when the run builds its address, so an object serves one request at a time.
 */
#include "content/api/level_list_api.h"

#include <fmt/core.h>

#include "content/api/query.h"
#include "frame/boot/app_facts.h"
#include "frame/util/utils.h"

namespace tessaly::content {

Task<std::optional<PicturePage>> LevelListApi::GetRequestData(std::string id, int offset, int limit,
                                                              int day, std::string eventParameter,
                                                              Callback AsyncCallBack) {
  _id = std::move(id);
  _offset = offset;
  _limit = limit;
  _day = day;
  _eventParameter = std::move(eventParameter);
  // Only the first page is worth storing: offset 0 for the id abc uses the key List_abc, while
  // offset 20 goes straight to the network and drops the callback.
  if (offset != 0) return Run(kDefaultCacheKey);
  return RunCacheFirst("List_" + _id, std::move(AsyncCallBack));
}

std::shared_ptr<LevelListApi> LevelListApi::clone() const {
  // Shares only the parts of the address. The new object has its own request, so the two can run
  // without cancelling each other.
  return std::make_shared<LevelListApi>(domain, project, path);
}

std::string LevelListApi::AddParameter(const std::string& url) const {
  return fmt::format("{}?category_id={}&{}&limit={}&offset={}", url, QueryValue(_id),
                     LocalTimeQuery(), _limit, _offset);
}

PicturePage LevelListApi::Convert(const LevelListAnswer& apiResult) const {
  return ConverElements(apiResult.data);
}

Task<std::optional<PicturePage>> DailyLevelListApi::GetRequestData(std::string, int offset,
                                                                   int limit, int day, std::string,
                                                                   Callback) {
  _offset = offset;
  _limit = limit;
  _day = day;
  // Even the first page comes from the network, as nothing is looked up in the cache.
  return Run(kDefaultCacheKey);
}

std::string DailyLevelListApi::AddParameter(const std::string& url) const {
  return fmt::format("{}?app_info_id={}&{}&limit={}&offset={}", url, AppFacts::thisAppID,
                     LocalTimeQuery(), _limit, _offset);
}

Task<std::optional<PicturePage>> FixedIdInquireApi::Run(std::vector<std::string> ids) {
  // Makes it exactly two: a single id gets an empty second one, and a third is dropped.
  ids.resize(2);
  _id1 = std::move(ids[0]);
  _id2 = std::move(ids[1]);
  // Qualified, because this class's own `Run` hides the inherited one.
  return LevelListApi::Run(kDefaultCacheKey);
}

Task<std::optional<PicturePage>> FixedIdInquireApi::GetRequestData(std::string, int, int, int,
                                                                   std::string, Callback) {
  // Not a coroutine, so this throws at the call and not when the task is awaited.
  throw std::logic_error("A look-up by id has no pages");
}

std::string FixedIdInquireApi::AddParameter(const std::string& url) const {
  const auto now = std::chrono::floor<std::chrono::seconds>(Time::utcNow());
  return fmt::format("{}?version={}&id1={}&id2={}&date={}", url,
                     QueryValue(Utils::GetPackageVersion()), QueryValue(_id1), QueryValue(_id2),
                     now.time_since_epoch().count());
}

}  // namespace tessaly::content
