/*
 * Builds HTTP requests and hands them to the platform's HTTP client. A request shares one
 * `Transfer` with the coroutine that carries it: setters write to it until `Send` marks it sent,
 * `Perform` puts the response in place when the client is done, and the accessors read that
 * response. The shared ownership keeps the transfer alive when the request is destroyed first,
 * which also marks it aborted.
 */
#include "platform/net/web_request.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/async/wait.h"
#include "platform/net/http_client.h"
#include "platform/net/transfer.h"
#include "platform/platform.h"

namespace tessaly::platform {
namespace {

using Result = WebRequest::Result;

Task<> Perform(std::shared_ptr<Transfer> transfer) {
  const BackgroundWork work;
  co_await Platform::Get().http().Carry(transfer);
  // An abort discards whatever has come in, even a whole answer.
  transfer->response = transfer->aborted
                           ? Response{.result = Result::ConnectionError, .error = "Request aborted"}
                           : std::move(transfer->incoming);
}

// Every setter and `Send` go through this check, so a change after sending throws instead of
// racing with the transfer.
Transfer& Unsent(Transfer& transfer) {
  if (transfer.sent) throw std::logic_error("The request has been sent already");
  return transfer;
}

}  // namespace

WebRequest::WebRequest(std::string_view url) : _transfer(std::make_shared<Transfer>()) {
  auto address = WebAddress::Parse(url);
  if (!address) throw BadRequestError(fmt::format("Not an http or https address: {}", url));
  _transfer->address = std::move(*address);
}

WebRequest WebRequest::Get(std::string_view url) { return WebRequest(url); }

WebRequest WebRequest::PostForm(std::string_view url,
                                const std::map<std::string, std::string>& fields) {
  WebRequest request(url);
  // Made before the loop, so an empty map still gives a body, one of no bytes. Fields a=1 and b="x
  // y" give "a=1&b=x%20y".
  std::string& body = request._transfer->postBody.emplace();
  for (const auto& [name, value] : fields) {
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
  }
  request.SetHeader("Content-Type", "application/x-www-form-urlencoded");
  return request;
}

WebRequest WebRequest::PostJson(std::string_view url, std::string json) {
  WebRequest request(url);
  request._transfer->postBody = std::move(json);
  request.SetHeader("Content-Type", "application/json");
  return request;
}

WebRequest& WebRequest::operator=(WebRequest other) noexcept {
  // The old transfer leaves in `other`, whose destructor aborts it.
  std::swap(_transfer, other._transfer);
  return *this;
}

WebRequest::~WebRequest() {
  // A request that was moved from has no transfer left to abort.
  if (_transfer) Abort();
}

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
  // A line break in either part would let the rest pass as another header, and a colon would end
  // the name early.
  if (name.empty() || name.find_first_of(":\r\n") != std::string_view::npos ||
      value.find_first_of("\r\n") != std::string_view::npos) {
    throw BadRequestError("A header is malformed");
  }
  std::string key(name);
  // Lower case makes "Content-Type" and "content-type" one entry, so the later value wins.
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
  Unsent(*_transfer).headers[key] = value;
}

void WebRequest::SetTimeout(float seconds) { Unsent(*_transfer).timeoutSeconds = seconds; }
void WebRequest::SetMaxBytes(std::size_t bytes) { Unsent(*_transfer).maxBytes = bytes; }

Task<> WebRequest::Send() {
  // Set before the coroutine is made, so a second `Send` throws at once, whether or not the first
  // task was awaited.
  Unsent(*_transfer).sent = true;
  return Perform(_transfer);
}

void WebRequest::Abort() { _transfer->aborted = true; }

Result WebRequest::result() const { return _transfer->response.result; }
float WebRequest::progress() const { return succeeded() ? 1.0f : _transfer->progress.load(); }
int WebRequest::status() const { return _transfer->response.status; }
const std::string& WebRequest::error() const { return _transfer->response.error; }
const Bytes& WebRequest::data() const { return _transfer->response.body; }
Bytes WebRequest::TakeData() { return std::move(_transfer->response.body); }
std::string WebRequest::text() const { return std::string(AsText(data())); }

std::string EscapeUrl(std::string_view text, std::string_view alsoPlain) {
  const std::string marks = fmt::format("-._~{}", alsoPlain);
  std::string escaped;
  for (const unsigned char c : text) {
    // Bytes from 0x80 up are kept from `isalnum`, whose answer for them depends on the locale. The
    // two UTF-8 bytes of "é" become "%C3%A9".
    const bool plain = (c < 0x80 && std::isalnum(c)) || marks.find(c) != std::string::npos;
    escaped += plain ? fmt::format("{:c}", c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

bool IsWebAddress(std::string_view url) { return WebAddress::Parse(url).has_value(); }

}  // namespace tessaly::platform
