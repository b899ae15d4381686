#pragma once

#include <vector>

#include "content/api/answers.h"
#include "content/api/api_info.h"

namespace tessaly::content {

/// Fetches the pictures of a library category, a page at a time.
class LevelListApi : public ApiInfo<LevelListAnswer, PicturePage> {
 public:
  using ApiInfo::ApiInfo;

  /// The first page comes from the response cache if it is there, and `AsyncCallBack` is then given
  /// the fresh one later, on the main thread.
  virtual Task<std::optional<PicturePage>> GetRequestData(std::string id, int offset, int limit,
                                                          int day, std::string eventParameter,
                                                          Callback AsyncCallBack = {});

  /// A plain list API for the same address, with a request of its own.
  std::shared_ptr<LevelListApi> clone() const;

 protected:
  std::string AddParameter(const std::string& url) const override;
  PicturePage Convert(const LevelListAnswer& apiResult) const override;

  std::string _id;
  int _offset = 0;
  int _limit = 1;
  /// The player's day since install, from 1, and a tag for reports. No endpoint asks for them.
  int _day = 0;
  std::string _eventParameter;
};

/// Fetches the daily pictures, newest first. It never reads the cache and never calls back.
class DailyLevelListApi : public LevelListApi {
 public:
  using LevelListApi::LevelListApi;

  Task<std::optional<PicturePage>> GetRequestData(std::string id, int offset, int limit, int day,
                                                  std::string eventParameter,
                                                  Callback AsyncCallBack = {}) override;

 private:
  std::string AddParameter(const std::string& url) const override;
};

/// Looks pictures up by id.
class FixedIdInquireApi : public LevelListApi {
 public:
  using LevelListApi::LevelListApi;

  /// The server takes two ids; any further ones are not sent.
  Task<std::optional<PicturePage>> Run(std::vector<std::string> ids);

  /// There are no pages here: throws std::logic_error.
  Task<std::optional<PicturePage>> GetRequestData(std::string id, int offset, int limit, int day,
                                                  std::string eventParameter,
                                                  Callback AsyncCallBack = {}) override;

 private:
  std::string AddParameter(const std::string& url) const override;

  std::string _id1;
  std::string _id2;
};

}  // namespace tessaly::content
