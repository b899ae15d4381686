/*
 * Stands in as the log's handler while a capture lives and keeps what is written. One mutex guards
 * the collected text, so lines may be written on one thread while a test reads on another.
 */
#include "tests/engine/support/log_capture.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace tessaly::test {

class LogCapture::Collector final : public LogHandler {
 public:
  void Write(LogLevel level, std::string_view line) override {
    const std::lock_guard lock(mutex);
    lines.emplace_back(line);
    if (level != LogLevel::Info) complaints.append(line).push_back('\n');
    if (echo) fmt::print(stderr, "{}\n", line);
  }

  const bool echo = std::getenv("TESSALY_TEST_LOG") != nullptr;
  std::mutex mutex;
  std::vector<std::string> lines;
  std::string complaints;
};

LogCapture::LogCapture()
    : _collector(std::make_shared<Collector>()), _previous(Log::SetHandler(_collector)) {}

// Puts back the handler found at construction, so nested captures must end in the reverse order of
// their start.
LogCapture::~LogCapture() { Log::SetHandler(_previous); }

std::vector<std::string> LogCapture::lines() const {
  const std::lock_guard lock(_collector->mutex);
  return _collector->lines;
}

// Searches a copy, so the lock is free meanwhile. A line that holds the text twice counts once.
int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      lines(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::string LogCapture::complaints() const {
  const std::lock_guard lock(_collector->mutex);
  return _collector->complaints;
}

}  // namespace tessaly::test
