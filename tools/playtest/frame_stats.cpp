#include "tools/playtest/frame_stats.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

namespace tessaly::playtest {
namespace {

constexpr std::string_view kPeakField = "VmHWM:";

}  // namespace

FrameStats FrameStats::Of(const std::vector<Driver::FrameCost>& costs, double WorkTime::* clock) {
  if (costs.empty()) return {};
  std::vector<double> times;
  times.reserve(costs.size());
  for (const Driver::FrameCost& cost : costs) times.push_back(cost.time.*clock);
  std::ranges::sort(times);
  const auto percentile = [&times](std::size_t percent) {
    return times[(times.size() * percent + 99) / 100 - 1];
  };
  return {.frames = static_cast<int>(costs.size()),
          .cpuMsP50 = percentile(50),
          .cpuMsP99 = percentile(99),
          .cpuMsMax = percentile(100),
          .drawCallsMax = std::ranges::max(costs, {}, &Driver::FrameCost::drawCalls).drawCalls};
}

double PeakRssMb() {
  // The high-water mark of this address space, in kB. Not `ru_maxrss`: that one survives an exec,
  // so it would report whatever the process that started the game had held before.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(kPeakField)) return std::stod(line.substr(kPeakField.size())) / 1024;
  }
  throw std::runtime_error("The system does not tell the peak memory of a process");
}

double CurrentRssMb() {
  // The second number is the resident set, in pages.
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace tessaly::playtest
