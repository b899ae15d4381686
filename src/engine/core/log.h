#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tessaly::inline engine {

enum class LogLevel { Info, Warning, Error };

/// Where log lines end up. Called from whichever thread logs, one line at a time.
class LogHandler {
 public:
  virtual ~LogHandler() = default;
  virtual void Write(LogLevel level, std::string_view line) = 0;
};

/// The one log of the process. Until a handler is set, warnings and errors go to standard error.
struct Log {
  static std::shared_ptr<LogHandler> handler();
  /// Returns the handler that it replaces, for whoever must put that one back.
  static std::shared_ptr<LogHandler> SetHandler(std::shared_ptr<LogHandler> handler);

  static void Write(LogLevel level, std::string_view line);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Logs a caught error as its message and then its class, which is all the trace there is.
  static void Exception(const std::exception& error, LogLevel level = LogLevel::Error);
};

/// The bare name of a class: "PopupManager" for `tessaly::shell::PopupManager`.
std::string ClassName(const std::type_info& type);

}  // namespace tessaly::inline engine
