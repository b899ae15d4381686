/*
 * Takes one request from address to result: `Run` sends it, `Decode` parses and converts the body
 * on the pool, and the raw bytes go to the cache once they have proved usable. `RunCacheFirst`
 * puts a stored answer in front of that path. A failed request or decode comes back as an absent
 * result.
 */
#include "content/api/api_info.h"

#include "content/api/launch_data_api.h"
#include "content/api/level_list_api.h"
#include "content/api/remote_api_service.h"
#include "content/requests/http_request.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "frame/framework.h"

namespace tessaly::content {
namespace {

constexpr int kPriority = 0;
constexpr int kRetryTimes = 3;
constexpr int kTimeOutSeconds = 10;

}  // namespace

template <class Answer, class Result>
ApiInfo<Answer, Result>::ApiInfo(std::string domain, std::string project, std::string path)
    : domain(std::move(domain)),
      project(std::move(project)),
      path(std::move(path)),
      _remoteApiService(Framework::Service<RemoteApiService>()) {}

template <class Answer, class Result>
std::string ApiInfo<Answer, Result>::url() const {
  return fmt::format("{}/{}/{}/", domain, project, path);
}

template <class Answer, class Result>
Task<std::optional<Result>> ApiInfo<Answer, Result>::Run(std::string cacheKey, Callback onSuccess) {
  // Keeps the object alive across the awaits below, even if the caller lets go of it.
  const auto self = this->shared_from_this();
  request().Dispose();
  const std::string address = request().url = AddParameter(url());

  Log::Info("Start Request: {}", address);
  Stopwatch network;
  co_await request().Run();
  network.Stop();
  if (!request().succeeded()) {
    Log::Info("Request [{}] failed", address);
    co_return std::nullopt;
  }
  Log::Info("Request return: {}", address);
  // A copy, because a new run may dispose of the request while decoding is awaited, and the cache
  // needs the same bytes afterwards.
  Bytes body = *request().data();

  const Stopwatch decoding;
  std::optional<Result> result = co_await Decode(body);
  if (!result) co_return std::nullopt;
  _remoteApiService.UpdateApiCache(std::move(cacheKey), std::move(body));
  Log::Info("Request succeeded: {}", address);
  Log::Info("【用时】请求用时：{},解析用时{}", network.elapsedMilliseconds(),
            decoding.elapsedMilliseconds());

  // An exception from the listener stops here, so the caller still gets the result.
  try {
    if (onSuccess) onSuccess(*result);
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  co_return result;
}

template <class Answer, class Result>
Task<std::optional<Result>> ApiInfo<Answer, Result>::RunCacheFirst(std::string cacheKey,
                                                                   Callback onRefreshed) {
  const auto self = this->shared_from_this();
  if (std::optional<Bytes> stored = co_await _remoteApiService.TryGetApiCache(cacheKey)) {
    // A stored answer that no longer decodes counts as missing, and the network is asked instead.
    if (std::optional<Result> result = co_await Decode(std::move(*stored))) {
      // Not awaited, so the caller has the stored result at once. If the refresh fails, the stored
      // answer stays and `onRefreshed` is not called.
      Run(std::move(cacheKey), std::move(onRefreshed)).Detach();
      co_return result;
    }
  }
  // `onRefreshed` is not passed on, as the caller receives this fresh result directly.
  co_return co_await Run(std::move(cacheKey));
}

template <class Answer, class Result>
HttpRequest& ApiInfo<Answer, Result>::request() {
  if (!_request) {
    _request = Framework::Service<AsyncRequestManager>().BuildRequest<HttpRequestText>(kPriority);
    _request->retryTimes = kRetryTimes;
    _request->timeOutSeconds = kTimeOutSeconds;
    _request->autoDispose = true;
  }
  return *_request;
}

template <class Answer, class Result>
Task<std::optional<Result>> ApiInfo<Answer, Result>::Decode(Bytes body) {
  // The job owns the body and a share of this object, so both last until the pool has finished.
  // Errors become an absent result on the pool thread.
  return RunOnPool(
      [self = this->shared_from_this(), body = std::move(body)]() -> std::optional<Result> {
        try {
          const std::optional<Answer> answer = JsonCodec<Answer>::Decode(body);
          if (!answer) throw DecodeError("The answer is null");
          return self->Convert(*answer);
        } catch (const std::exception& error) {
          Log::Exception(error);
          return std::nullopt;
        }
      });
}

// The template bodies are only in this .cpp, so each new pair of answer and result needs a line
// here to link.
template class ApiInfo<LaunchAnswer, LaunchData>;
template class ApiInfo<LevelListAnswer, PicturePage>;

}  // namespace tessaly::content
