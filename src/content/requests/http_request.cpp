/*
 * Performs a download as one or more attempts, each in a slot of the request queue.
 * `ExecuteRequest` creates an `Attempt`, `Fetch` sends it or reads the local file and has the pool
 * decode the body, and the outcome is kept or, after a connection error, dropped for a retry. The
 * getters read the current `_attempt`. `Dispose` clears it, which is how an attempt that resumes
 * later learns that it has been overtaken. A texture request uploads on demand what the pool
 * prepared.
 */
#include "content/requests/http_request.h"

#include <optional>

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "platform/codecs/image_codecs.h"

namespace tessaly::content {

using platform::WebRequest;
using Result = WebRequest::Result;

struct HttpRequest::Attempt {
  std::optional<WebRequest> webRequest;  ///< While it runs, and never for a local file.
  Response response;
};

void HttpRequest::SetUrl(const Url& address) {
  url = UpgradeToHttps(address.address());
  // Kept in the same form as `url`, because `CreateAttempt` compares the two. A remote address
  // empties it, so a request used again for one reads no file.
  _localAddress = address.isLocal() ? url : "";
}

Task<> HttpRequest::Run() {
  if (_state != State::Idle) throw WebRequestException();
  // Refilled for each run, because the retries count it down.
  _currentRetryTimes = retryTimes;
  return BaseQueuedRequest::Run();
}

void HttpRequest::Dispose() {
  // Detached before the abort, so that `ExecuteRequest`, once resumed, finds a different
  // `_attempt` and leaves the state alone.
  const auto attempt = std::exchange(_attempt, nullptr);
  if (attempt && attempt->webRequest) attempt->webRequest->Abort();
  BaseQueuedRequest::Dispose();
}

bool HttpRequest::succeeded() const { return response() != nullptr; }

const Bytes* HttpRequest::data() const { return succeeded() ? &response()->body : nullptr; }

float HttpRequest::progress() const {
  if (_attempt && _attempt->webRequest) return _attempt->webRequest->progress();
  return succeeded() ? 1 : 0;
}

WebRequest HttpRequest::CreateWebRequest() const { return WebRequest::Get(url); }

HttpRequest::Response* HttpRequest::response() const {
  return _attempt && _attempt->response.result == Result::Success ? &_attempt->response : nullptr;
}

Task<> HttpRequest::ExecuteRequest() {
  const auto attempt = _attempt = CreateAttempt();
  if (!attempt) co_return Finish();

  _state = State::Running;
  attempt->response = co_await Fetch(attempt);
  if (_attempt != attempt) co_return;  // Disposed of, and perhaps run again, meanwhile.

  // With `retryTimes` 2 there are up to three attempts: the count goes 2, 1, 0, and at 0 the error
  // is final. A negative count stays as it is and never runs out. The run's task remains open
  // across retries, and the slot is given up in between, since the new attempt waits in the queue
  // again.
  if (attempt->response.result == Result::ConnectionError && _currentRetryTimes != 0) {
    if (_currentRetryTimes > 0) --_currentRetryTimes;
    _attempt = nullptr;
    co_return Enqueue();
  }

  LogFailure(attempt->response);
  Finish();
  // A waiter may have started the next run already, which must be left alone.
  if (autoDispose && _attempt == attempt) Dispose();
}

std::shared_ptr<HttpRequest::Attempt> HttpRequest::CreateAttempt() const {
  auto attempt = std::make_shared<Attempt>();
  // A `url` assigned directly after `SetUrl` no longer matches and goes out as a web request.
  // Leaving `webRequest` empty is what makes `Fetch` read the file.
  if (!_localAddress.empty() && url == _localAddress) return attempt;
  try {
    WebRequest& request = attempt->webRequest.emplace(CreateWebRequest());
    request.SetTimeout(static_cast<float>(timeOutSeconds));
    for (const auto& [name, value] : headers) request.SetHeader(name, value);
    return attempt;
  } catch (const std::exception& error) {
    Log::Info("Failed to create the web request [{}]: {}", url, error.what());
    // Null makes `ExecuteRequest` finish the run at once, without using up retries; `succeeded` is
    // then false.
    return nullptr;
  }
}

Task<HttpRequest::Response> HttpRequest::Fetch(std::shared_ptr<Attempt> attempt) const {
  if (!attempt->webRequest) co_return co_await ReadLocalFile();

  // Read before the wait, so that a setting changed during the download does not affect this
  // attempt.
  const Decoding wanted = decoding();
  co_await attempt->webRequest->Send();
  WebRequest ended = *std::exchange(attempt->webRequest, std::nullopt);
  // The body is moved, not copied: the ended request is let go of here.
  Response response{ended.result(), ended.error(), ended.TakeData()};
  if (response.result != Result::Success || wanted == Decoding::None) co_return response;
  co_return co_await RunOnPool([response = std::move(response), wanted]() mutable {
    Decode(response, wanted);
    // A captured object is not moved by a plain return, which would copy the body and the pixels.
    return std::move(response);
  });
}

Task<HttpRequest::Response> HttpRequest::ReadLocalFile() const {
  // The path and the decoding are worked out here and captured by value, so the work on the pool
  // touches no member of the request.
  return RunOnPool([path = url.substr(LocalUrl::kScheme.size()), wanted = decoding()] {
    try {
      Response response{.result = Result::Success, .body = platform::ReadExistingFile(path)};
      Decode(response, wanted);
      return response;
    } catch (const platform::FileError& error) {
      return Response{Result::ProtocolError, error.what()};
    } catch (const std::exception& error) {
      return Response{Result::DataProcessingError, error.what()};
    }
  });
}

// A standard exception from decoding ends up in the response instead of leaving this method, so a
// body that arrived intact can still make `succeeded` false.
void HttpRequest::Decode(Response& response, Decoding decoding) {
  if (decoding == Decoding::None) return;
  try {
    Bitmap image = platform::DecodeImage(response.body);
    if (decoding == Decoding::Texels) {
      response.texels.emplace(std::move(image));
    } else {
      response.image = std::move(image);
    }
  } catch (const std::exception& error) {
    response.result = Result::DataProcessingError;
    response.error = error.what();
  }
}

void HttpRequest::LogFailure(const Response& response) const {
  if (response.result == Result::ConnectionError) {
    Log::Warning(">>> Web request connection error [{}]", url);
  } else if (response.result == Result::ProtocolError) {
    Log::Warning(">>> Web request finished with error [{}] \n >>> {}", url, response.error);
  }
}

TexturePtr HttpRequestTexture::texture() {
  Response* const downloaded = response();
  if (!downloaded) return nullptr;
  if (downloaded->texture) return downloaded->texture;

  const TextureOptions options{.mipCount = mipCount};
  if (downloaded->texels) {
    // If this throws, the texels are still there and the next call tries again. After the upload
    // the cached texture answers.
    downloaded->texture = Texture::Create(*downloaded->texels, options);
    downloaded->texels.reset();
  } else {
    downloaded->texture = Texture::Create(downloaded->image, options);
  }
  return downloaded->texture;
}

const Bitmap* HttpRequestTexture::image() const {
  // The bitmap is empty when the pixels were turned into texels instead.
  return succeeded() && !response()->image.empty() ? &response()->image : nullptr;
}

// The body is decoded here rather than by the platform, so that conversion comes in the same
// turn on the pool.
WebRequest HttpRequestTexture::CreateWebRequest() const { return WebRequest::Get(url); }

WebRequest HttpRequestPost::CreateWebRequest() const { return WebRequest::PostForm(url, formData); }

}  // namespace tessaly::content
