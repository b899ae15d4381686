// A picture's archive. Hardly any change to an archive's bytes gets past its checksums, so an input
// that does not begin as one is taken for the names of entries, one a line, and packed soundly.

#include <map>
#include <sstream>

#include "platform/formats/format_error.h"
#include "platform/formats/zip.h"
#include "sample/packages/encoding.h"
#include "tests/platform/support/temp_folder.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {
namespace {

constexpr char kPassword[] = "0123456789abcdef0123456789abcdef";
constexpr std::size_t kMaxEntries = 4;
constexpr std::size_t kMaxUnpackedBytes = 1 << 16;

Bytes Pack(std::string_view names) {
  std::map<std::string, std::string> files;
  std::istringstream lines{std::string(names)};
  for (std::string name; files.size() < kMaxEntries && std::getline(lines, name);) {
    files[name] = std::string(100, 'x');
  }
  return BytesOf(sample::EncodeZip(files, kPassword));
}

/// So every write is seen before it happens, also one that would land outside the scratch folder.
platform::WriteInterceptor ConfineWritesTo(const platform::Path& folder) {
  return platform::WriteInterceptor([folder](const platform::Path& file) {
    Check(file.lexically_normal().string().starts_with(folder.string() + '/'));
  });
}

}  // namespace

std::vector<Bytes> Seeds() {
  constexpr std::string_view kNames = "detail.json\np1_region\nmore/./p1_origin\nmore\\a..b";
  return {BytesOf(kNames), Pack(kNames), Pack("detail.json")};
}

void Read(ByteView input) {
  Bytes archive(input.begin(), input.end());
  if (!AsText(input).starts_with("PK") &&
      !Accepts<std::runtime_error>([&] { archive = Pack(AsText(input)); })) {
    return;
  }

  const test::TempFolder cache;
  const platform::Path folder = cache / "p1";
  const auto confinement = ConfineWritesTo(folder);
  const auto extract = [&] { platform::ExtractZip(archive, folder, kPassword, kMaxUnpackedBytes); };

  // A name may be one that the file system does not take. A refused archive leaves nothing.
  Accepts<platform::FileError>([&] {
    if (!Accepts<platform::FormatError>(extract)) Check(is_empty(cache.path()));
  });
  for (const auto& entry : std::filesystem::directory_iterator(cache.path())) {
    Check(entry.path() == folder);
  }
}

}  // namespace tessaly::fuzz
