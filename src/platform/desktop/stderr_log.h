#pragma once

#include <memory>

#include "engine/core/log.h"

namespace tessaly::platform {

/// Writes every line to standard error, after its time and level. For `Log::SetHandler`.
std::shared_ptr<LogHandler> MakeStderrLogHandler();

}  // namespace tessaly::platform
