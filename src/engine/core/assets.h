#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bitmap.h"

namespace tessaly::inline engine {

/// The files that ship with the game, named by their path below assets/. They are found beside the
/// running program, so the working directory does not matter. A missing one throws. Any thread.
struct Assets {
  static std::string Path(std::string_view name);
  static Bytes Read(std::string_view name);
  static std::string ReadText(std::string_view name);
  /// The names of the files directly in a folder, sorted; none if there is no such folder.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace tessaly::inline engine
