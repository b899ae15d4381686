#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sample/http/message.h"

namespace tessaly::sample {

/// A private key and a self-signed certificate for 127.0.0.1, as PEM text.
struct Credentials {
  static Credentials Generate();

  /// Whether both can be read and belong together.
  bool IsSound() const;

  std::string key;
  std::string certificate;
};

/// HTTPS on loopback, with a thread for each connection. cpp-httplib speaks the protocol, but the
/// sockets are ours, so that several ports can be served and stopping never waits for an idle
/// client.
class HttpsServer {
 public:
  /// Called on many threads at once.
  using Handler = std::function<Answer(const Request&)>;

  explicit HttpsServer(const Credentials& credentials);

  /// Hangs up on everyone, and waits for the handlers that are still running.
  ~HttpsServer();

  /// False if the port is taken. Only before `Start`.
  bool Listen(int port);
  void Start(Handler handler);

 private:
  class Loop;
  std::unique_ptr<Loop> _loop;
};

}  // namespace tessaly::sample
