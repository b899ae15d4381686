// A picture's archive. Hardly any change to an archive's bytes gets past its checksums, so an input
// that does not begin as one is taken for the names of entries, one a line, and packed soundly.

#include "frame/util/parsing.h"
#include "platform/formats/format_error.h"
#include "platform/formats/zip.h"
#include "tests/platform/support/make_zip.h"
#include "tests/platform/support/temp_folder.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {
namespace {

constexpr std::size_t kMaxEntries = 4;
constexpr std::size_t kMaxUnpackedBytes = 1 << 16;

Bytes Pack(std::string_view names, zip_uint16_t encryption = ZIP_EM_NONE) {
  std::vector<test::ZipEntry> entries;
  for (const std::string_view name : Split(names, '\n')) {
    if (entries.size() < kMaxEntries) entries.push_back({std::string(name), std::string(99, 'x')});
  }
  return test::MakeZip(entries, encryption);
}

/// Every write is checked before it happens, also one that would land outside the scratch folder.
platform::WriteInterceptor ConfineWritesTo(const platform::Path& folder) {
  return platform::WriteInterceptor([folder](const platform::Path& file) {
    Check(file.lexically_normal().string().starts_with(folder.string() + '/'));
  });
}

}  // namespace

std::vector<Bytes> Seeds() {
  constexpr std::string_view kNames = "detail.json\np1_region\nmore/./p1_origin\nmore\\a..b";
  const std::vector<test::ZipEntry> files = {{"detail.json", std::string(99, 'x')}};
  // The second stays inside the folder, but is a byte away from names that do not. The last three
  // are as other tools write them: AES without a checksum, and sizes after the data, the second
  // time with other values where the format asks for zeros.
  return {BytesOf(kNames),
          BytesOf("./.../x\n.\\a../y"),
          Pack(kNames),
          Pack("detail.json", ZIP_EM_TRAD_PKWARE),
          Pack("detail.json", ZIP_EM_AES_256),
          test::ZipMadeBy("7z a -tzip -mx0 -mem=AES256 -psesame p.zip *", files),
          test::ZipMadeBy("zip -q -0 -P sesame p.zip *", files),
          test::ZipMadeBy("zip -q -P sesame - detail.json | cat > p.zip", files)};
}

void Read(ByteView input) {
  const std::string_view text = AsText(input);
  const Bytes archive = text.starts_with("PK") ? BytesOf(text) : Pack(text);

  const test::TempFolder cache;
  const platform::Path folder = cache / "p1";
  const auto confinement = ConfineWritesTo(folder);
  const auto extract = [&] {
    platform::ExtractZip(archive, folder, test::kZipPassword, {}, {}, kMaxUnpackedBytes);
  };

  // A name may be one that the file system does not take. A refused archive leaves nothing.
  bool unpacked = false;
  Accepts<platform::FileError>([&] { unpacked = Accepts<platform::FormatError>(extract); });
  if (!unpacked) Check(is_empty(cache.path()));
  for (const auto& entry : std::filesystem::directory_iterator(cache.path())) {
    Check(entry.path() == folder);
  }
}

}  // namespace tessaly::fuzz
