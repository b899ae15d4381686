#pragma once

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
};

/// The frame of a `main`: reads the options, sends the log to standard error and returns what `run`
/// returns. Whatever keeps the program from starting becomes one line, and the exit status 2 if it
/// is a bad option or setting, otherwise 1.
int RunProgram(int argc, const char* const* argv, const std::string& description,
               const std::function<int(const Options&)>& run);

}  // namespace tessaly::app
