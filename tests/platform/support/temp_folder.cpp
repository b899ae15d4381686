#include "tests/platform/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace tessaly::test {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tessaly-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
  _path = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace tessaly::test
