#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/bitmap.h"

namespace tessaly::platform {

struct Transfer;

/// The address is malformed or neither http nor https, or a header holds a line break.
class BadRequestError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// One HTTP exchange. It runs off the main thread and is used on it. Certificates are always
/// validated, and redirects are followed, though never to less than https from https. Letting go of
/// a request aborts it.
///
///     auto request = WebRequest::Get(url);
///     co_await request.Send();
///     if (request.succeeded()) Use(request.data());
class WebRequest {
 public:
  enum class Result {
    InProgress,  ///< Or not sent yet.
    Success,
    ConnectionError,      ///< No whole answer: unreachable, untrusted, timed out or aborted.
    ProtocolError,        ///< An answer with an error status.
    DataProcessingError,  ///< An answer that is too large or cannot be decoded.
  };

  /// These throw `BadRequestError`.
  static WebRequest Get(std::string_view url);
  static WebRequest PostForm(std::string_view url,
                             const std::map<std::string, std::string>& fields);
  static WebRequest PostJson(std::string_view url, std::string json);

  WebRequest(WebRequest&&) noexcept = default;
  WebRequest& operator=(WebRequest other) noexcept;
  ~WebRequest();

  /// Settings count only before `Send`. A header replaces an earlier one of that name.
  void SetHeader(std::string_view name, std::string_view value);
  /// For the whole exchange, in real time. A minute unless set.
  void SetTimeout(float seconds);
  /// 128 MB unless set.
  void SetMaxBytes(std::size_t bytes);

  /// Once only. The task completes on a later frame and never fails: ask `result`.
  Task<> Send();
  /// Makes a running request end soon, with a connection error.
  void Abort();

  Result result() const;
  bool succeeded() const { return result() == Result::Success; }
  /// How much of the body has come, from 0 to 1.
  float progress() const;

  /// These are zero or empty until the request has ended.
  int status() const;
  const std::string& error() const;
  const Bytes& data() const;
  /// Moves the body out, which leaves `data` empty.
  Bytes TakeData();
  std::string text() const;

 private:
  explicit WebRequest(std::string_view url);

  std::shared_ptr<Transfer> _transfer;
};

/// Percent-encodes all but letters, digits, "-._~" and the marks in `alsoPlain`.
std::string EscapeUrl(std::string_view text, std::string_view alsoPlain = {});

/// Whether it is a well-formed http or https address.
bool IsWebAddress(std::string_view url);

}  // namespace tessaly::platform
