#pragma once

#include <string>
#include <utility>

namespace tessaly::inline frame {

/// Named stopwatches that write to the log. Main thread only.
struct TimingService {
  /// A block that is running already keeps its stopwatch.
  static void BeginBlock(const std::string& block);
  /// Returns the milliseconds, or -1 if the block was not running.
  static int EndBlock(const std::string& block);
};

/// A block that ends with its scope at the latest, so that the retry of a failed step is timed
/// afresh.
class [[nodiscard]] TimedBlock {
 public:
  explicit TimedBlock(std::string name) : _name(std::move(name)) {
    TimingService::BeginBlock(_name);
  }
  TimedBlock(const TimedBlock&) = delete;
  TimedBlock& operator=(const TimedBlock&) = delete;
  ~TimedBlock() {
    if (!_name.empty()) End();
  }

  /// Returns the milliseconds.
  int End() { return TimingService::EndBlock(std::exchange(_name, {})); }

 private:
  std::string _name;
};

}  // namespace tessaly::inline frame
