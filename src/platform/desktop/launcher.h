#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"

namespace tessaly::platform {

/// Hands a web address or a file to whichever program the desktop has for it. This is the only way
/// in which the game starts another program.
class Launcher {
 public:
  virtual ~Launcher() = default;

  /// `target` is an address or an absolute path. Answers, on a later frame, whether it was taken.
  virtual Task<bool> Open(std::string target) = 0;
};

/// Through xdg-open, with no shell in between.
class DesktopLauncher final : public Launcher {
 public:
  Task<bool> Open(std::string target) override;
};

/// Opens nothing, and logs and keeps what it was asked for: for runs that nobody watches.
class RecordingLauncher final : public Launcher {
 public:
  Task<bool> Open(std::string target) override;

  std::vector<std::string> opened;
  bool accepts = true;
};

}  // namespace tessaly::platform
