/*
 * Carries web transfers on one thread through libcurl's multi interface. `Carry` queues a transfer
 * under a mutex and wakes the thread, whose loop in `Serve` turns it into an `Exchange`, advances
 * those under way and sleeps until there is more to do. libcurl's callbacks fill the transfer's
 * `incoming`, and `Finish` settles its result and completes the task that `Carry` returned. The
 * libcurl handles stay with the network thread while it runs, except for the wake-up call.
 */
#include "platform/net/http_client.h"

#include <algorithm>
#include <array>
#include <map>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/net/transfer.h"

namespace tessaly::platform {
namespace {

using Result = WebRequest::Result;

constexpr long kMaxRedirects = 10;
/// How soon an abort is noticed.
constexpr int kBusyPollMs = 20;
// With nothing under way the wait can be long, because `Carry` and the destructor both wake the
// thread.
constexpr int kIdlePollMs = 60'000;

// The status is judged before most codes: a 404 whose body is too large is a ProtocolError, not a
// DataProcessingError. A 302 followed by a failure to connect passes both status checks and is a
// ConnectionError.
Result Classify(CURLcode code, int status) {
  if (status >= 400 || code == CURLE_TOO_MANY_REDIRECTS) return Result::ProtocolError;
  if (status >= 300 && (code == CURLE_OK || code == CURLE_UNSUPPORTED_PROTOCOL)) {
    return Result::ProtocolError;  // A redirect that leads nowhere, or where we do not go.
  }
  if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
    return Result::DataProcessingError;
  }
  return code == CURLE_OK ? Result::Success : Result::ConnectionError;
}

/// One transfer in libcurl's hands, for as long as this lives.
class Exchange {
 public:
  Exchange(CURLM* multi, std::shared_ptr<Transfer> transfer, const Path& caFile)
      : _multi(multi), _transfer(std::move(transfer)) {
    SetRoute(caFile);
    SetRequest();
    Set(CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this address and `this` below, so an exchange must stay where it was made.
    // Hence no copies, and a `unique_ptr` in `_running`.
    Set(CURLOPT_ERRORBUFFER, _error.data());
    Set(CURLOPT_WRITEFUNCTION, &OnData);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    curl_multi_add_handle(_multi, _easy);
  }

  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  ~Exchange() {
    // The handle must leave the multi handle before it is cleaned up, and the headers go last
    // because the handle refers to them.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  CURL* easy() const { return _easy; }
  bool aborted() const { return _transfer->aborted; }

  void Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    Response& response = _transfer->incoming;
    response.status = static_cast<int>(status);
    response.result = Classify(code, response.status);
    if (response.result == Result::ProtocolError) {
      response.error = fmt::format("HTTP {}", status);
    } else if (code == CURLE_WRITE_ERROR) {
      response.error = fmt::format("The answer is larger than {} bytes", _transfer->maxBytes);
    } else if (code != CURLE_OK) {
      response.error = _error[0] ? _error.data() : curl_easy_strerror(code);
    }
    // This comes last, since `incoming` is no longer the network thread's to write once the task
    // completes.
    _transfer->arrived.Complete();
  }

 private:
  // The value passes through C varargs, so its type must be exactly the one libcurl reads for the
  // option: `1L`, not `1`.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(_easy, option, value);
  }

  void SetRoute(const Path& caFile) {
    const WebAddress& address = _transfer->address;
    Set(CURLOPT_URL, address.text.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address may not be led to plain http. libcurl then stops with
    // CURLE_UNSUPPORTED_PROTOCOL, which `Classify` reports as a ProtocolError for a 3xx status.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, address.secure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // A proxy's loopback is not ours.
    if (address.loopback) Set(CURLOPT_PROXY, "");
    // This replaces only the system's bundle. Its folder of the same roots stays trusted.
    if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
  }

  void SetRequest() {
    // This limits the whole transfer, so 2.5 seconds gives 2500. libcurl takes 0, and so a
    // negative setting here, as no limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(_transfer->timeoutSeconds, 0.0f) * 1000));
    Set(CURLOPT_ACCEPT_ENCODING, "");
    for (const auto& [name, value] : _transfer->headers) {
      _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
    if (const auto& body = _transfer->postBody) {
      // The explicit size lets the body hold zero bytes. libcurl does not copy the body, which
      // `_transfer` keeps alive.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
      Set(CURLOPT_POSTFIELDS, body->data());
    }
  }

  static std::size_t OnData(char* data, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Exchange*>(self)->_transfer;
    Bytes& body = transfer.incoming.body;
    // Taking fewer bytes than offered makes libcurl fail with CURLE_WRITE_ERROR. With a limit of
    // 100 and 90 held, 10 more fit and 11 end the transfer.
    if (body.size() + count > transfer.maxBytes) return 0;
    body.insert(body.end(), data, data + count);
    return count;
  }

  static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    // The total is 0 while the length is unknown, and progress then stays as it was.
    if (total > 0) {
      static_cast<Exchange*>(self)->_transfer->progress =
          std::min(static_cast<float>(received) / static_cast<float>(total), 1.0f);
    }
    return 0;
  }

  CURLM* _multi;
  std::shared_ptr<Transfer> _transfer;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  std::array<char, CURL_ERROR_SIZE> _error{};
};

}  // namespace

/// The exchanges under way. Only `Wake` is for other threads.
class HttpClient::Exchanges {
 public:
  explicit Exchanges(Path caFile) : _caFile(std::move(caFile)) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("The network library does not start");
  }

  ~Exchanges() {
    // Each exchange's destructor still uses `_multi`, so they must go first.
    _running.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  void Add(std::shared_ptr<Transfer> transfer) {
    auto exchange = std::make_unique<Exchange>(_multi, std::move(transfer), _caFile);
    CURL* easy = exchange->easy();
    _running.emplace(easy, std::move(exchange));
  }

  void Advance() {
    std::erase_if(_running, [](const auto& entry) {
      if (!entry.second->aborted()) return false;
      entry.second->Finish(CURLE_ABORTED_BY_CALLBACK);
      return true;
    });

    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The extracted node lives to the end of this statement, so `Finish` runs and the message is
      // read before the exchange, and its handle, are destroyed.
      _running.extract(message->easy_handle).mapped()->Finish(message->data.result);
    }
  }

  // A wake that comes before the poll ends the next one at once, so a transfer queued just after
  // `TakeWaiting` does not wait out the timeout.
  void Sleep() {
    curl_multi_poll(_multi, nullptr, 0, _running.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
  }
  void Wake() { curl_multi_wakeup(_multi); }

 private:
  Path _caFile;
  CURLM* _multi = nullptr;
  std::map<CURL*, std::unique_ptr<Exchange>> _running;
};

// `_thread` is declared last in the class, so `Serve` starts only when the members it uses exist.
HttpClient::HttpClient(Path caFile)
    : _exchanges(std::make_unique<Exchanges>(std::move(caFile))), _thread([this] { Serve(); }) {}

HttpClient::~HttpClient() {
  // The flag is set before the wake, so that the woken loop sees it, and the join keeps
  // `_exchanges` alive until `Serve` returns.
  _closing = true;
  _exchanges->Wake();
  _thread.join();
}

Task<> HttpClient::Carry(std::shared_ptr<Transfer> transfer) {
  // The task is taken first because the transfer is moved into the queue below.
  Task<> arrival = transfer->arrived.task();
  const std::lock_guard lock(_waitingMutex);
  _waiting.push_back(std::move(transfer));
  _exchanges->Wake();
  return arrival;
}

void HttpClient::Serve() {
  while (!_closing) {
    for (auto& transfer : TakeWaiting()) _exchanges->Add(std::move(transfer));
    _exchanges->Advance();
    _exchanges->Sleep();
  }
}

std::vector<std::shared_ptr<Transfer>> HttpClient::TakeWaiting() {
  const std::lock_guard lock(_waitingMutex);
  // The whole queue is taken at once, so handles are set up without holding the lock against
  // `Carry`.
  return std::exchange(_waiting, {});
}

}  // namespace tessaly::platform
