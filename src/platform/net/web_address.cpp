/*
 * Checks an address with libcurl's URL parser and accepts only http and https. The text it keeps
 * is the caller's own with its spaces escaped, not one rebuilt from the parsed parts.
 */
#include "platform/net/web_address.h"

#include <memory>

#include <curl/curl.h>

namespace tessaly::platform {
namespace {

std::string Piece(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  curl_url_get(url, which, &text, 0);
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
  return text ? text : "";
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
  std::string text;
  for (const char character : url) {
    // libcurl reads a C string, so a NUL would end the check early while `text` kept the rest.
    if (character == '\0') return std::nullopt;
    text += character == ' ' ? "%20" : std::string(1, character);
  }

  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const std::string scheme = Piece(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;

  const std::string host = Piece(parsed.get(), CURLUPART_HOST);
  // libcurl returns an IPv6 host in its brackets, hence "[::1]".
  return WebAddress{.text = std::move(text),
                    .secure = scheme == "https",
                    .loopback = host == "127.0.0.1" || host == "localhost" || host == "[::1]"};
}

}  // namespace tessaly::platform
