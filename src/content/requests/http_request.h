#pragma once

#include <map>
#include <memory>
#include <optional>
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
    Bitmap image;                  ///< The pixels as decoded, for a request that keeps them.
    std::optional<Texels> texels;  ///< Converted on the pool, until they are uploaded.
    TexturePtr texture;
  };
  /// What the pool makes of a body that has come, besides keeping it.
  enum class Decoding { None, Bitmap, Texels };

  /// Throws for an address that cannot be requested.
  virtual platform::WebRequest CreateWebRequest() const;
  /// Asked when an attempt starts.
  virtual Decoding decoding() const { return Decoding::None; }

  /// Null unless the request succeeded.
  Response* response() const;

 private:
  struct Attempt;

  Task<> ExecuteRequest() override;
  std::shared_ptr<Attempt> CreateAttempt() const;
  Task<Response> Fetch(std::shared_ptr<Attempt> attempt) const;
  Task<Response> ReadLocalFile() const;
  /// On the pool. A body that cannot be decoded makes the response a `DataProcessingError`.
  static void Decode(Response& response, Decoding decoding);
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

/// A download of a PNG, JPEG or WebP image. It is decoded off the main thread and, unless its
/// pixels are to stay readable, converted there to the texels that a texture takes, so that the
/// main thread only uploads them: nothing there walks the pixels of a texture that is not readable.
class HttpRequestTexture : public HttpRequest {
 public:
  using HttpRequest::HttpRequest;

  /// Null unless the request succeeded. It is uploaded when first asked for, and the request holds
  /// it until it is disposed of. Throws std::invalid_argument for an image larger than a texture.
  TexturePtr texture();
  /// The pixels as decoded: null unless the request succeeded with `createNonReadableTexture`
  /// false. Readable pixels are converted on the main thread when the texture is made.
  const Bitmap* image() const;

  /// Keeps no pixels beside the texture: they are converted on the pool, moved rather than
  /// copied, and let go of once uploaded. Read when a run starts.
  bool createNonReadableTexture = true;
  /// Of the texture, as in `TextureOptions`; the levels below the first are made on upload.
  int mipCount = 1;

 private:
  platform::WebRequest CreateWebRequest() const override;
  Decoding decoding() const override {
    return createNonReadableTexture ? Decoding::Texels : Decoding::Bitmap;
  }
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
