#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/bitmap.h"

namespace tessaly::content {

class HttpRequest;
class RemoteApiService;

/// One endpoint of the content server: it asks, decodes the answer on the thread pool, and stores
/// it in the response cache if it decoded. A result is absent when any of that failed, which has
/// been logged by then.
///
/// An object has a single request, so a new run cancels the one before it. It is held by a
/// shared pointer, and keeps itself alive while it runs. Main thread only.
template <class ApiReturnType, class ResultType>
class ApiInfo : public std::enable_shared_from_this<ApiInfo<ApiReturnType, ResultType>> {
 public:
  using RequestResultType = ApiReturnType;
  using Callback = std::function<void(const ResultType&)>;

  ApiInfo(std::string domain, std::string project, std::string path);
  virtual ~ApiInfo() = default;

  /// The address without its query.
  std::string url() const;

  const std::string domain;
  const std::string project;
  const std::string path;

 protected:
  /// The key of all the answers that are never read back.
  static constexpr const char* kDefaultCacheKey = "defaultApiCache";

  /// The address of the run that is about to start.
  virtual std::string AddParameter(const std::string& url) const { return url; }
  /// Called on the thread pool. Throws if the answer lacks what the result needs.
  virtual ResultType Convert(const ApiReturnType& apiResult) const = 0;

  /// `onSuccess` hears the result just before the task completes with it.
  Task<std::optional<ResultType>> Run(std::string cacheKey, Callback onSuccess = {});

  /// Gives the stored answer if there is a usable one, and fetches a fresh one for `onRefreshed`
  /// and for next time. Otherwise the same as `Run`, with no call back.
  Task<std::optional<ResultType>> RunCacheFirst(std::string cacheKey, Callback onRefreshed = {});

 private:
  HttpRequest& request();
  Task<std::optional<ResultType>> Decode(Bytes body);

  RemoteApiService& _remoteApiService;
  std::shared_ptr<HttpRequest> _request;
};

}  // namespace tessaly::content
