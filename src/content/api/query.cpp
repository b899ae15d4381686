#include "content/api/query.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/core/time.h"

namespace tessaly::content {

std::string QueryValue(std::string_view text) {
  constexpr std::string_view kAllowedMarks = "-._~!$'()*,;:@/?";
  std::string value;
  for (const unsigned char byte : text) {
    if ((byte < 0x80 && std::isalnum(byte)) || kAllowedMarks.find(byte) != kAllowedMarks.npos) {
      value += byte;
    } else {
      value += fmt::format("%{:02X}", byte);
    }
  }
  return value;
}

std::string LocalTimeQuery() {
  const auto now = std::chrono::round<std::chrono::seconds>(Time::localNow());
  return fmt::format("timestamp={}&time_zone=Etc/GMT", now.time_since_epoch().count());
}

}  // namespace tessaly::content
