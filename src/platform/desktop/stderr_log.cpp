/*
 * Sends log lines to standard error through an spdlog logger that belongs to the handler and is
 * not in spdlog's registry.
 */
#include "platform/desktop/stderr_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace tessaly::platform {
namespace {

class StderrLogHandler final : public LogHandler {
 public:
  // Gives lines like "12:03:04.567 W text", with colour on the level's letter only.
  StderrLogHandler() { _logger.set_pattern("%H:%M:%S.%e %^%L%$ %v"); }

  void Write(LogLevel level, std::string_view line) override {
    const auto severity = level == LogLevel::Error     ? spdlog::level::err
                          : level == LogLevel::Warning ? spdlog::level::warn
                                                       : spdlog::level::info;
    // Passed as a plain string, not as a format, so braces in a line are printed as they stand.
    _logger.log(severity, spdlog::string_view_t(line.data(), line.size()));
  }

 private:
  spdlog::logger _logger{"tessaly", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

}  // namespace

std::shared_ptr<LogHandler> MakeStderrLogHandler() { return std::make_shared<StderrLogHandler>(); }

}  // namespace tessaly::platform
