#include "tools/playtest/frame_stats.h"

#include <algorithm>

#include <sys/resource.h>

namespace tessaly::playtest {

FrameStats FrameStats::Of(std::vector<Driver::FrameCost> costs) {
  if (costs.empty()) return {};
  std::ranges::sort(costs, {}, &Driver::FrameCost::cpuMs);
  const auto percentile = [&costs](std::size_t percent) {
    return costs[(costs.size() * percent + 99) / 100 - 1].cpuMs;
  };
  return {.frames = static_cast<int>(costs.size()),
          .cpuMsP50 = percentile(50),
          .cpuMsP99 = percentile(99),
          .cpuMsMax = percentile(100),
          .drawCallsMax = std::ranges::max(costs, {}, &Driver::FrameCost::drawCalls).drawCalls};
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

}  // namespace tessaly::playtest
