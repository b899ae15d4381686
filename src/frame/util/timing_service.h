#pragma once

#include <string>

namespace tessaly::inline frame {

/// Named stopwatches that write to the log. Main thread only.
struct TimingService {
  /// A block that is running already keeps its stopwatch.
  static void BeginBlock(const std::string& block);
  /// Returns the milliseconds, or -1 if the block was not running.
  static int EndBlock(const std::string& block);
};

}  // namespace tessaly::inline frame
