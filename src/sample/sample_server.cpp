#include "sample/sample_server.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>

#include "engine/core/log.h"
#include "platform/files/files.h"
#include "sample/routes.h"

namespace tessaly::sample {
namespace {

/// Listens on every port that the folder has used, so that all addresses ever stored keep working,
/// and returns the oldest that was free. Only when none is does it take a new one, which it keeps
/// too where the disk lets it.
int ListenOnKeptPorts(HttpsServer& https, const ServerFolder& folder) {
  std::optional<int> oldest;
  for (const int port : folder.ReadPorts()) {
    if (!https.Listen(port)) {
      Log::Warning("The sample server's port {} is taken", port);
    } else if (!oldest) {
      oldest = port;
    }
  }
  if (oldest) return *oldest;

  // Below the range that the system hands out to outgoing connections.
  constexpr int kFirstPort = 12'000, kPortCount = 20'000, kTries = 100;
  std::random_device random;
  for (int i = 0; i < kTries; ++i) {
    const int port = kFirstPort + int(random() % kPortCount);
    if (!https.Listen(port)) continue;
    try {
      folder.AddPort(port);
    } catch (const platform::FileError& error) {
      // Addresses given out on this port work for this run only, which beats not starting.
      Log::Warning("The sample server's port {} is not kept for later runs: {}", port,
                   error.what());
    }
    return port;
  }
  throw std::runtime_error("The sample server found no free port");
}

/// Lets the interceptor see each answer, and holds back those that it stalls.
class Checkpoint {
 public:
  void Replace(SampleServer::Interceptor interceptor) {
    const std::scoped_lock lock(_mutex);
    _interceptor = std::move(interceptor);
    ++_replacements;
    _replaced.notify_all();
  }

  Answer Pass(const Request& request, Answer answer) {
    std::unique_lock lock(_mutex);
    if (_interceptor) _interceptor(request, answer);
    _replaced.wait(
        lock, [&, before = _replacements] { return !answer.stall || _replacements != before; });
    return answer;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _replaced;
  SampleServer::Interceptor _interceptor;
  int _replacements = 0;
};

}  // namespace

struct SampleServer::Parts {
  explicit Parts(const std::filesystem::path& path) : folder(path), https(folder.credentials()) {}

  ServerFolder folder;
  std::string address;
  Checkpoint checkpoint;
  HttpsServer https;  ///< Last, so that its threads end first.
};

SampleServer::SampleServer(const std::filesystem::path& folder, Today today)
    : _parts(std::make_unique<Parts>(folder)) {
  _parts->address =
      fmt::format("https://127.0.0.1:{}", ListenOnKeptPorts(_parts->https, _parts->folder));
  _parts->https.Start(
      [&checkpoint = _parts->checkpoint,
       routes = Routes(_parts->folder, address(), std::move(today))](const Request& request) {
        return checkpoint.Pass(request, routes.Respond(request));
      });
}

SampleServer::~SampleServer() { Intercept(nullptr); }

const std::string& SampleServer::address() const { return _parts->address; }

const std::filesystem::path& SampleServer::caFile() const {
  return _parts->folder.certificateFile();
}

const std::string& SampleServer::packageSalt() const { return _parts->folder.salt(); }

void SampleServer::Intercept(Interceptor interceptor) {
  _parts->checkpoint.Replace(std::move(interceptor));
}

}  // namespace tessaly::sample
