#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace tessaly::app {

/// What the command line says.
struct Options {
  /// Empty: the user's default.
  std::filesystem::path dataDir;
  std::optional<std::filesystem::path> config;
  /// Pixels. Absent: the program's default.
  std::optional<Int2> size;
  Insets safeArea;
  /// How long the opening screen waits, in real time, for a preference store that is there but
  /// that another program holds for itself. Not an option of the command line.
  std::chrono::milliseconds preferenceWait{15000};
};

/// Shows the player a window with a title and a message, and returns once it is closed.
using FailureWindow = std::function<void(const std::string& title, const std::string& message)>;

/// The frame of a `main`: reads the options, sends the log to standard error while `run` runs and
/// returns what it returns. Whatever keeps the program from starting becomes one line, and the exit
/// status 2 if it is a bad option or setting, otherwise 1. Such a failure of any other kind is also
/// put to the player in their words through `window`, if there is one; a bad option or setting is
/// not, since it comes from whoever wrote the command line, who reads the line.
int RunProgram(int argc, const char* const* argv, const std::string& description,
               const std::function<int(const Options&)>& run, const FailureWindow& window = {});

}  // namespace tessaly::app
