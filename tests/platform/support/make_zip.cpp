#include "tests/platform/support/make_zip.h"

#include <sys/stat.h>

#include "platform/files/files.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::test {

Bytes MakeZip(const std::vector<ZipEntry>& entries, zip_uint16_t encryption) {
  const TempFolder temp;
  zip_t* zip = zip_open((temp / "zip").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, content, link] : entries) {
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, 0);
    if (index < 0) {
      zip_source_free(source);
      continue;
    }
    zip_file_set_encryption(zip, index, encryption, kZipPassword);
    if (link) zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, S_IFLNK << 16u);
  }
  if (zip_close(zip) != 0) zip_discard(zip);
  return platform::ReadFile(temp / "zip").value_or(Bytes());
}

}  // namespace tessaly::test
