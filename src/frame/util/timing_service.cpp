/*
 * Keeps one stopwatch per running block name in a map that lasts for the run; beginning adds an
 * entry and ending takes it out.
 */
#include "frame/util/timing_service.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace tessaly::inline frame {
namespace {

struct RunningBlocks {
  std::map<std::string, Stopwatch> timers;
};

}  // namespace

void TimingService::BeginBlock(const std::string& block) {
  const bool started = PerRun<RunningBlocks>().timers.try_emplace(block).second;
  if (!started) Log::Warning("#{}# already started !!", block);
}

int TimingService::EndBlock(const std::string& block) {
  // Taking the entry out lets the same name begin again, and makes a second end return -1.
  const auto timer = PerRun<RunningBlocks>().timers.extract(block);
  if (!timer) {
    Log::Warning("#{}# is invalid !!", block);
    return -1;
  }
  const int milliseconds = timer.mapped().elapsedMilliseconds();
  Log::Info("#{}# consumed : {}ms", block, milliseconds);
  return milliseconds;
}

}  // namespace tessaly::inline frame
