#pragma once

#include <string>
#include <string_view>

namespace tessaly::content {

/// Percent-encodes whatever would end a value of a query, or may not stand in one.
std::string QueryValue(std::string_view text);

/// The "timestamp" and "time_zone" of a query. The server is told the player's wall-clock time as
/// if it were UTC, so that its day changes at the player's midnight.
std::string LocalTimeQuery();

}  // namespace tessaly::content
