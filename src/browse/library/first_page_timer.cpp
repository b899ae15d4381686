/*
 * Measures how long a category's first page takes to load, and fires FirstPageLoaded with the
 * result. Start notes the time, and Finish or GiveUp takes it away, so whichever comes first ends
 * the measurement.
 */
#include "browse/library/first_page_timer.h"

#include <map>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "frame/events/events.h"

namespace tessaly::browse {
namespace {

/// When each category's measurement began; absent once it is over.
struct StartTimes : std::map<int, std::optional<double>> {};

std::optional<double> TakeStartTime(int categoryIndex) {
  auto& startTimes = PerRun<StartTimes>();
  const auto found = startTimes.find(categoryIndex);
  return found == startTimes.end() ? std::nullopt : std::exchange(found->second, std::nullopt);
}

}  // namespace

void FirstPageTimer::Start(int categoryIndex) {
  // An entry stays in the map, emptied, once its measurement is over, so a category that starts
  // again is not measured again.
  PerRun<StartTimes>().try_emplace(categoryIndex, Time::now());
}

void FirstPageTimer::GiveUp(int categoryIndex) { TakeStartTime(categoryIndex); }

void FirstPageTimer::Finish(int categoryIndex, const std::string& name) {
  if (const std::optional<double> start = TakeStartTime(categoryIndex)) {
    Fire(FirstPageLoaded{.time = static_cast<float>(Time::now() - *start), .name = name});
  }
}

}  // namespace tessaly::browse
