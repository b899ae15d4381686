/*
 * Puts the handler in place by building one object per run, whose destructor hands the log back to
 * the replaced handler.
 */
#include "frame/util/custom_log_handler.h"

#include "engine/core/runtime.h"

namespace tessaly::inline frame {
namespace {

struct Installed {
  ~Installed() { Log::SetHandler(replaced); }

  const std::shared_ptr<LogHandler> replaced =
      Log::SetHandler(std::make_shared<CustomLogHandler>());
};

}  // namespace

void CustomLogHandler::Install() { PerRun<Installed>(); }

}  // namespace tessaly::inline frame
