#pragma once

#include <memory>

#include "engine/core/log.h"

namespace tessaly::inline frame {

/// The one place through which all of the game's log passes, on its way to the handler that was
/// there before.
class CustomLogHandler final : public LogHandler {
 public:
  /// Puts one in place until the run ends. A second call changes nothing.
  static void Install();

  void Write(LogLevel level, std::string_view line) override {
    _defaultLogHandler->Write(level, line);
  }

 private:
  const std::shared_ptr<LogHandler> _defaultLogHandler = Log::handler();
};

}  // namespace tessaly::inline frame
