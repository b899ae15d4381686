#pragma once

#include <cstdint>
#include <memory>

#include "platform/files/files.h"
#include "platform/services/report.h"

namespace tessaly::platform {

/// Stands in for an analytics service: each report becomes one line of JSON in a file, and nothing
/// leaves the machine. The caller only queues it; the thread pool encodes and writes, in order.
///
/// A file that has reached its limit moves aside, "x.jsonl" to "x.1.jsonl", replacing the one
/// there. Reports that the disk refuses are dropped, with one warning for each spell of refusals.
class ReportFile final : public ReportSink {
 public:
  static constexpr std::uintmax_t kDefaultLimitBytes = 4 << 20;

  explicit ReportFile(Path file, std::uintmax_t limitBytes = kDefaultLimitBytes);
  /// Writes whatever is still queued.
  ~ReportFile() override;

  void Track(const std::string& event, const ReportParams& params) override;
  void SetUserProperty(const std::string& name, const ReportValue& value) override;

 private:
  class Writer;

  std::shared_ptr<Writer> _writer;
};

}  // namespace tessaly::platform
