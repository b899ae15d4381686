// A picture's archive. Hardly any change to an archive's bytes gets past its checksums, so an input
// that neither begins as one nor holds an end record's signature is taken for the names of
// entries, one a line, and packed soundly.

#include <algorithm>
#include <map>
#include <set>

#include "frame/util/parsing.h"
#include "platform/formats/format_error.h"
#include "platform/formats/zip.h"
#include "platform/formats/zip_layout.h"
#include "tests/platform/support/make_zip.h"
#include "tests/platform/support/temp_folder.h"
#include "tools/fuzz/harness.h"

namespace tessaly::fuzz {
namespace {

constexpr std::size_t kMaxEntries = 4;
constexpr std::size_t kMaxUnpackedBytes = 1 << 16;
/// More than the unpacker takes, so that the listing refuses nothing that it took.
constexpr std::size_t kMaxListedEntries = 1 << 16;
/// The player's work, as the game keeps it in a picture's folder.
const platform::Path kKept[] = {"p1_thumbnail", "p1_wallpaper"};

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

/// What the check lists, named as in the folder: the files with their sizes, and the folders.
struct Listed {
  std::map<platform::Path, std::uint64_t> files;
  std::set<platform::Path> folders;
};

/// Names as the layout holds them, byte for byte, split at their slashes alone. A name that some
/// reader takes otherwise is never written.
Listed ListedBy(const platform::zip::Layout& layout) {
  Listed listed;
  for (const platform::zip::Entry& entry : layout.entries) {
    const std::string_view name = entry.name;
    Check(name.find('\0') == std::string_view::npos && name.find('\\') == std::string_view::npos);
    // No name that a reader rewrites, strips or converts, and nothing that a reader makes other
    // than a file or a folder, or skips.
    Check(std::ranges::none_of(name, [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
             std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
    }));
    Check(!entry.namedByCodePage());
    const platform::zip::Kind kind = entry.kind();
    Check(kind == platform::zip::Kind::File || kind == platform::zip::Kind::Folder);
    // A folder is named so; one that only its attributes make a folder is refused. It holds
    // nothing.
    const bool folder = name.ends_with('/');
    Check(folder || kind != platform::zip::Kind::Folder);
    Check(!folder || (entry.size == 0 && entry.checksum == 0));
    platform::Path path;
    for (const std::string_view part : Split(name, '/')) {
      if (!part.empty() && part != ".") path /= part;
    }
    // Nothing lands at or under the player's work.
    Check(path.empty() || std::ranges::count(kKept, *path.begin()) == 0);
    if (folder) {
      if (!path.empty()) listed.folders.insert(path);
    } else {
      listed.files[path] = entry.size;
    }
    for (platform::Path up = path.parent_path(); !up.empty(); up = up.parent_path()) {
      listed.folders.insert(up);
    }
  }
  return listed;
}

/// The folder holds exactly what the check listed: each file of its size, and nothing else.
void CheckWritten(ByteView archive, const platform::Path& folder) {
  const Listed listed =
      ListedBy(platform::zip::ReadLayout(archive, kMaxListedEntries, kMaxUnpackedBytes));
  std::size_t files = 0, folders = 0;
  for (const auto& found : std::filesystem::recursive_directory_iterator(folder)) {
    const platform::Path name = found.path().lexically_relative(folder);
    if (found.is_symlink()) {
      Check(false);
    } else if (found.is_directory()) {
      Check(listed.folders.contains(name));
      ++folders;
    } else {
      const auto file = listed.files.find(name);
      Check(found.is_regular_file() && file != listed.files.end() &&
            found.file_size() == file->second);
      ++files;
    }
  }
  Check(files == listed.files.size() && folders == listed.folders.size());
}

}  // namespace

std::vector<Bytes> Seeds() {
  constexpr std::string_view kNames = "detail.json\np1_region\nmore/./p1_origin\nmore\\a..b";
  // Names that readers took in two ways: in NFD, with a backslash, kept for the player, and one
  // that the start's sweep would take for a leftover.
  constexpr std::string_view kTwoWays =
      "cafe\xcc\x81/x\nextras\\notes.txt\np1_thumbnail/x\n"
      ".ready-0000000000000000-p1_thumbnail/x";
  const std::vector<test::ZipEntry> files = {{"detail.json", std::string(99, 'x')},
                                             {"cafe\xcc\x81", std::string(99, 'x')}};
  // The second stays inside the folder, but is a byte away from names that do not. The last three
  // are as other tools write them: AES without a checksum, and sizes after the data, the second
  // time with other values where the format asks for zeros.
  return {BytesOf(kNames), BytesOf("./.../x\n.\\a../y"), Pack(kNames),
          Pack("detail.json", ZIP_EM_TRAD_PKWARE), Pack("detail.json", ZIP_EM_AES_256),
          test::ZipMadeBy("7z a -tzip -mx0 -mem=AES256 -psesame p.zip *", files),
          test::ZipMadeBy("zip -q -0 -P sesame p.zip *", files),
          test::ZipMadeBy("zip -q -P sesame - detail.json | cat > p.zip", files),
          // Shapes that another reader read otherwise: a zip as the last entry (which Info-ZIP
          // stores) and as the stub, and a stub behind which Info-ZIP adjusted the offsets.
          BytesOf(kTwoWays), Pack(kTwoWays),
          test::ZipMadeBy("python3 -m zipfile -c q.zip * && zip -q p.zip *", files),
          test::ZipMadeBy("python3 -m zipfile -c q.zip * && cat q.zip q.zip > p.zip", files),
          test::ZipMadeBy("bsdtar -cf q.zip --format zip * && { printf stub; cat q.zip; } > p.zip "
                          "&& zip -q -A p.zip",
                          files),
          // Shapes that other writers give: padded to bsdtar's block, 64-bit fields in the local
          // header alone, zeros after the extra fields. And one that a reader that streams reads
          // otherwise: a stored entry whose data holds a descriptor that fits it, and a stub that
          // is a tar.
          test::ZipMadeBy("bsdtar -b 1 -cf - --format zip * | cat > p.zip", files),
          test::ZipMadeBy("cat detail.json | 7z a -tzip -sidetail.json p.zip", files),
          test::ZipMadeBy("zip -q -0 q.zip * && zipalign -f 16 q.zip p.zip", files),
          test::WithADescriptorInItsData(),
          test::ZipMadeBy("zip -q q.zip * && tar cf s detail.json && cat s q.zip > p.zip", files)};
}

void Read(ByteView input) {
  const std::string_view text = AsText(input);
  // Behind a stub, an archive begins otherwise, but holds an end record's signature.
  const bool archived = text.starts_with("PK") || text.find("PK\x05\x06") != std::string_view::npos;
  const Bytes archive = archived ? BytesOf(text) : Pack(text);

  const test::TempFolder cache;
  const platform::Path folder = cache / "p1";
  const auto confinement = ConfineWritesTo(folder);
  const auto extract = [&] {
    platform::ExtractZip(archive, folder, test::kZipPassword, {}, kKept, kMaxUnpackedBytes);
  };

  // A name may be one that the file system does not take. A refused archive leaves nothing.
  bool unpacked = false;
  Accepts<platform::FileError>([&] { unpacked = Accepts<platform::FormatError>(extract); });
  if (!unpacked) Check(is_empty(cache.path()));
  // What the next start's sweep finds must be what was unpacked: nothing is taken for a leftover.
  platform::SweepDrafts(cache.path(), 1);
  // An archive of folders alone may leave none.
  if (unpacked && exists(folder)) CheckWritten(archive, folder);
  for (const auto& entry : std::filesystem::directory_iterator(cache.path())) {
    Check(entry.path() == folder);
  }
}

}  // namespace tessaly::fuzz
