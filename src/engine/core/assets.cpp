/*
 * Finds shipped files by name and loads them whole; the other methods all reach the disk through
 * Path.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tessaly::inline engine {

namespace fs = std::filesystem;

std::string Assets::Path(std::string_view name) {
  // The root is two steps up from the program, worked out once: /game/bin/run gives /game/assets.
  static const fs::path kRoot = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  return kRoot / "assets" / name;
}

Bytes Assets::Read(std::string_view name) {
  const std::string path = Path(name);
  std::ifstream file(path, std::ios::binary);
  // A file that didn't open gets size 0, so the read below fails and throws; an empty file reads
  // as no bytes.
  Bytes bytes(file ? fs::file_size(path) : 0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
    throw std::runtime_error("Cannot read the asset " + path);
  }
  return bytes;
}

std::string Assets::ReadText(std::string_view name) {
  const Bytes bytes = Read(name);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code missing;
  // With an error code, a missing folder gives an empty range instead of throwing.
  for (const auto& entry : fs::directory_iterator(Path(folder), missing)) {
    // The folder stays in front, so that Read accepts the name as it is.
    if (entry.is_regular_file()) names.push_back(folder / entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace tessaly::inline engine
