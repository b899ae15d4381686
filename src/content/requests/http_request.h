#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/pictures/url.h"
#include "content/requests/base_queued_request.h"
#include "engine/core/bitmap.h"
#include "engine/render/texture.h"
#include "frame/exceptions.h"
#include "platform/net/web_request.h"

namespace tessaly::content {

/// A queued download. Its task never fails: ask `succeeded`. An attempt that gets no answer goes
/// back into the queue while retries are left; an error status is final. Certificates are always
/// validated, by the platform.
class HttpRequest : public BaseQueuedRequest {
 public:
  using BaseQueuedRequest::BaseQueuedRequest;

  /// Sets `url`, with "http" upgraded. This is the only way to have a file read, and it takes a
  /// `LocalUrl`: a "file://" address that a server sent just fails.
  void SetUrl(const Url& address);

  /// Throws `WebRequestException` unless the request is idle.
  Task<> Run() override;
  void Dispose() override;

  bool succeeded() const;
  /// The body, until the request is disposed of. Null unless it succeeded.
  const Bytes* data() const;
  /// From 0 to 1.
  float progress() const;

  std::string url;
  int timeOutSeconds = 10;
  int retryTimes = 0;  ///< Or `INFINIT_TIMES`.
  /// Disposes of the request as soon as its waiters have seen the result.
  bool autoDispose = false;
  std::map<std::string, std::string> headers;

 protected:
  struct Response {
    platform::WebRequest::Result result = platform::WebRequest::Result::InProgress;
    std::string error;
    Bytes body;
    Bitmap image;
    TexturePtr texture;
  };

  /// Throws for an address that cannot be requested.
  virtual platform::WebRequest CreateWebRequest() const;
  /// Whether a local file is to be decoded into the response's `image`.
  virtual bool wantsImage() const { return false; }

  /// Null unless the request succeeded.
  Response* response() const;

 private:
  struct Attempt;

  Task<> ExecuteRequest() override;
  std::shared_ptr<Attempt> CreateAttempt() const;
  Task<Response> Fetch(std::shared_ptr<Attempt> attempt) const;
  Task<Response> ReadLocalFile() const;
  void LogFailure(const Response& response) const;

  std::shared_ptr<Attempt> _attempt;
  std::string _localAddress;
  int _currentRetryTimes = 0;
};

/// What the content API asks with.
class HttpRequestText : public HttpRequest {
 public:
  using HttpRequest::HttpRequest;
};

/// A download of a PNG, JPEG or WebP image, which is decoded off the main thread.
class HttpRequestTexture : public HttpRequest {
 public:
  using HttpRequest::HttpRequest;

  /// Null unless the request succeeded. It is uploaded when first asked for, and the request holds
  /// it until it is disposed of.
  TexturePtr texture();
  /// The pixels, under the same condition; but see `createNonReadableTexture`.
  const Bitmap* image() const;

  /// Drops the pixels once they have been uploaded.
  bool createNonReadableTexture = true;

 private:
  platform::WebRequest CreateWebRequest() const override;
  bool wantsImage() const override { return true; }
};

/// A POST of form fields.
class HttpRequestPost : public HttpRequest {
 public:
  using HttpRequest::HttpRequest;

  std::map<std::string, std::string> formData;

 private:
  platform::WebRequest CreateWebRequest() const override;
};

}  // namespace tessaly::content
