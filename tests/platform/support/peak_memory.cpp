/*
 * Reads the process's own counters from Linux's /proc: its peak resident size, taken as growth
 * since the constructor reset the mark, and the bytes it has passed to write calls.
 */
#include "tests/platform/support/peak_memory.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaly::test {
namespace {

/// A field of /proc/self/status, which gives kB.
double StatusMb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The field is passed with its colon; stod skips the blanks after it and stops at the unit, so
    // "VmHWM:  2048 kB" gives 2.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("The system does not tell " + std::string(field));
}

}  // namespace

PeakMemoryGrowth::PeakMemoryGrowth() {
  // Sets the high-water mark to what is resident now.
  _measures = static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5" << std::flush);
  _startMb = StatusMb("VmHWM:");
}

double PeakMemoryGrowth::megabytes() const { return StatusMb("VmHWM:") - _startMb; }

std::optional<std::uint64_t> BytesWritten() {
  std::ifstream io("/proc/self/io");
  for (std::string key; io >> key;) {
    std::uint64_t value = 0;
    if (!(io >> value)) break;
    if (key == "wchar:") return value;
  }
  return std::nullopt;
}

}  // namespace tessaly::test
