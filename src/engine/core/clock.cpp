/*
 * Reads the steady clock, the calendar and the local time zone from the system.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace tessaly::inline engine {

std::chrono::nanoseconds SystemClock::Elapsed() const {
  return std::chrono::steady_clock::now().time_since_epoch();
}

UtcTime SystemClock::UtcNow() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// Worked out anew for the present moment, so summer time counts: one hour ahead of UTC gives 3600.
std::chrono::seconds SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace tessaly::inline engine
