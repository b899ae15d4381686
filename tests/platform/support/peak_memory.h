#pragma once

#include <cstdint>
#include <optional>

namespace tessaly::test {

/// How far the resident memory of this process has risen at its highest since this was made, as
/// the process's own high-water mark tells. Making one starts that mark afresh, so one at a time.
class PeakMemoryGrowth {
 public:
  PeakMemoryGrowth();

  /// False where the system does not let a process start its mark afresh.
  bool measures() const { return _measures; }
  double megabytes() const;

 private:
  bool _measures = false;
  double _startMb = 0;
};

/// What this process has handed to the system to write so far, where the system tells.
std::optional<std::uint64_t> BytesWritten();

}  // namespace tessaly::test
