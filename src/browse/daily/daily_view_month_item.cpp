/*
 * Looks up a month's translated name by a term built from its English one.
 */
#include "browse/daily/daily_view_month_item.h"

#include <array>

#include "platform/text/localization.h"

namespace tessaly::browse {

std::string MonthName(std::chrono::month month) {
  static constexpr std::array kMonths = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
  // Months count from 1, so March reads entry 2. For month 0 the index wraps round and `at`
  // throws.
  return platform::Translate(std::string("Common/Time/Months/") +
                             kMonths.at(static_cast<unsigned>(month) - 1));
}

}  // namespace tessaly::browse
