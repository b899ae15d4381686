#pragma once

#include <cstdint>
#include <memory>

#include "platform/files/files.h"
#include "platform/services/report.h"

namespace tessaly::platform {

/// Stands in for an analytics service: each report becomes one line of JSON in a file, and nothing
/// leaves the machine. The caller only queues it; the thread pool encodes and writes, in order.
///
/// A line is in the file whole or not at all. Every report is written while the disk takes them,
/// however many are queued and however long one is. What the disk refuses, wholly or in part, is
/// held in memory, up to `kMaxHeldBytes`, to be written in its turn with the next report once
/// there is room; beyond that bound the newest ones are dropped, so that what is held follows on
/// from what is written, and each time some are dropped the log says how many. A write that is cut
/// short is cut back to the end of its last whole line, counted from where that write began, so
/// that whatever another program appended before it stays whole. A line that a killed game left
/// torn at the end of the file is cut off before anything is appended. One warning is logged for
/// each spell of refusals.
///
/// A file that has reached its limit moves aside, "x.jsonl" to "x.1.jsonl", replacing the one
/// there.
class ReportFile final : public ReportSink {
 public:
  static constexpr std::uintmax_t kDefaultLimitBytes = 4 << 20;
  /// Of encoded lines held back, while the disk takes none.
  static constexpr std::size_t kMaxHeldBytes = 1 << 20;

  explicit ReportFile(Path file, std::uintmax_t limitBytes = kDefaultLimitBytes);
  /// Writes whatever is still queued or held; what the disk still refuses is lost, with a warning.
  ~ReportFile() override;

  void Track(const std::string& event, const ReportParams& params) override;
  void SetUserProperty(const std::string& name, const ReportValue& value) override;

 private:
  class Writer;

  std::shared_ptr<Writer> _writer;
};

}  // namespace tessaly::platform
