#pragma once

#include <string>
#include <vector>

#include <zip.h>

#include "engine/core/bitmap.h"

namespace tessaly::test {

inline constexpr char kZipPassword[] = "sesame";

struct ZipEntry {
  std::string name;
  std::string content;
  bool link = false;
};

/// An archive of the entries, however hostile their names. One whose name is taken is left out, and
/// with none left there are no bytes.
Bytes MakeZip(const std::vector<ZipEntry>& entries, zip_uint16_t encryption = ZIP_EM_TRAD_PKWARE);

}  // namespace tessaly::test
