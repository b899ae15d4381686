/*
 * Builds parts of a request's query: an escaped value and the time on the player's clock.
 */
#include "content/api/query.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "platform/net/web_request.h"

namespace tessaly::content {

std::string QueryValue(std::string_view text) { return platform::EscapeUrl(text, "!$'()*,;:@/?"); }

std::string LocalTimeQuery() {
  // Rounds to the nearest second: 10.6 s counts as 11.
  const auto now = std::chrono::round<std::chrono::seconds>(Time::localNow());
  return fmt::format("timestamp={}&time_zone=Etc/GMT", now.time_since_epoch().count());
}

}  // namespace tessaly::content
