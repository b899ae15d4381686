#include "platform/formats/zip.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/core/scope_guard.h"

namespace tessaly::platform {
namespace {

constexpr zip_int64_t kMaxEntries = 4096;
/// Folders take room as well, and one long name could ask for a thousand.
constexpr int kMaxNameParts = 8;
constexpr std::size_t kChunkBytes = 64 << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Entry {
  Path name;  ///< A folder's ends in a slash.
  Bytes content;
};

[[noreturn]] void Fail(std::string_view reason) {
  throw FormatError(fmt::format("Cannot unpack the archive: {}", reason));
}

Archive Open(ByteView bytes) {
  zip_error_t error;
  zip_error_init(&error);
  const ScopeGuard releaseError([&error] { zip_error_fini(&error); });

  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    zip_source_free(source);
    Fail(zip_error_strerror(&error));
  }
  return {archive, &zip_discard};
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

Path SafeName(zip_t* archive, zip_uint64_t index) {
  const char* stored = zip_get_name(archive, index, 0);
  if (!stored) Fail(zip_strerror(archive));
  std::string text = stored;
  std::ranges::replace(text, '\\', '/');

  Path name = text;
  if (name.empty() || name.is_absolute() || std::count(name.begin(), name.end(), "..") > 0) {
    Fail("an entry would leave the folder");
  }
  if (std::distance(name.begin(), name.end()) > kMaxNameParts) Fail("an entry lies too deep");
  if (IsLink(archive, index)) Fail("an entry is a link");
  return name;
}

/// Counts what really comes out, since an archive can lie about its sizes. Reading to the very end
/// is what checks the checksum, and with it the password.
Bytes ReadContent(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
  // The library leaks what it has set up when it cannot open an entry for these reasons, so they
  // are asked first.
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0) Fail(zip_strerror(archive));
  if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
      !zip_encryption_method_supported(stat.encryption_method, 0)) {
    Fail("an entry is encrypted in a way that cannot be read");
  }
  if ((stat.valid & ZIP_STAT_COMP_METHOD) &&
      !zip_compression_method_supported(stat.comp_method, 0)) {
    Fail("an entry is compressed in a way that cannot be read");
  }

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                &zip_fclose);
  if (!file) Fail(zip_strerror(archive));

  Bytes content;
  Bytes chunk(kChunkBytes);
  while (const zip_int64_t got = zip_fread(file.get(), chunk.data(), chunk.size())) {
    if (got < 0) Fail(zip_file_strerror(file.get()));
    if (content.size() + got > maxBytes) Fail("it unpacks to too many bytes");
    content.insert(content.end(), chunk.begin(), chunk.begin() + got);
  }
  return content;
}

std::vector<Entry> ReadEntries(ByteView bytes, const std::string& password, std::size_t maxBytes) {
  if (bytes.empty()) Fail("it is empty");
  const Archive archive = Open(bytes);
  if (!password.empty()) zip_set_default_password(archive.get(), password.c_str());
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > kMaxEntries) Fail("it has too many entries");

  std::vector<Entry> entries;
  for (zip_int64_t i = 0; i < count; ++i) {
    entries.push_back({SafeName(archive.get(), i), ReadContent(archive.get(), i, maxBytes)});
    maxBytes -= entries.back().content.size();
  }
  return entries;
}

}  // namespace

void ExtractZip(ByteView archive, const Path& folder, const std::string& password,
                std::size_t maxUnpackedBytes) {
  for (const Entry& entry : ReadEntries(archive, password, maxUnpackedBytes)) {
    const Path target = folder / entry.name;
    CreateFolder(target.parent_path());
    if (target.has_filename()) WriteFileAtomically(target, entry.content);
  }
}

}  // namespace tessaly::platform
