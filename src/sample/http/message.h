#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace tessaly::sample {

/// One request as the server read it.
struct Request {
  std::string method;
  std::string path;  ///< Decoded, without the query: "/client/init_data/".
  std::map<std::string, std::string> query;
  std::string body;
};

/// What the server is about to send, and how well it will send it.
struct Answer {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;

  /// Sends nothing until the interceptor is next replaced, or the server stops.
  bool stall = false;

  /// Announces the whole body but hangs up after this many bytes of it.
  std::optional<std::size_t> cutAfter;
};

}  // namespace tessaly::sample
