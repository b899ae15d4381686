#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>

#include "platform/net/web_address.h"
#include "platform/net/web_request.h"

namespace tessaly::platform {

struct Response {
  WebRequest::Result result = WebRequest::Result::InProgress;
  int status = 0;
  std::string error;
  Bytes body;
};

/// What a `WebRequest` shares with the network thread, so that either may let go first.
struct Transfer {
  // Fixed once it has been sent.
  WebAddress address;
  std::optional<std::string> postBody;
  std::map<std::string, std::string> headers;  ///< By name in lower case.
  float timeoutSeconds = 60;
  std::size_t maxBytes = 128 << 20;

  std::atomic<bool> aborted = false;
  std::atomic<float> progress = 0;
  /// The network thread's, until it completes `arrived`.
  Response incoming;
  TaskSource<> arrived;

  // The main thread's.
  bool sent = false;
  Response response;
};

}  // namespace tessaly::platform
