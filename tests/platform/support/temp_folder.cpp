/*
 * Makes a uniquely named folder that lasts as long as its object, and lists a folder's tree as a
 * map that tests can compare whole.
 */
#include "tests/platform/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/files/files.h"

namespace tessaly::test {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tessaly-XXXXXX";
  // mkdtemp puts the unique letters into name itself, so it is the folder's path only after this.
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
  _path = name;
}

TempFolder::~TempFolder() {
  // Taking the error here keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    // Asked first, as is_directory follows a link and would call one to a folder a folder.
    if (entry.is_symlink()) {
      contents[name] = "<link to " + fs::read_symlink(entry.path()).string() + ">";
    } else if (entry.is_directory()) {
      contents[name] = "<folder>";
    } else {
      contents[name] = platform::ReadTextFile(entry.path()).value();
    }
  }
  return contents;
}

}  // namespace tessaly::test
