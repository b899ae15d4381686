#include "platform/formats/zip.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>
#include <locale.h>

#include "platform/files/folder_update.h"
#include "platform/formats/zip_directory.h"

namespace tessaly::platform {
namespace {

constexpr std::size_t kMaxEntries = 4096;
/// Folders take room as well, and one long name could ask for a thousand.
constexpr int kMaxNameParts = 8;

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

using zip::Fail;

/// The reader warns, rather than fails, when an entry's checksum or authentication code is wrong,
/// and only after it has handed out the entry's last bytes. So anything short of a plain yes is a
/// refusal.
void Require(archive* reader, int status) {
  if (status == ARCHIVE_OK) return;
  const char* reason = archive_error_string(reader);
  Fail(reason ? reason : "it is damaged");
}

/// Makes this thread take text as UTF-8 while it lives. The reader turns each stored name into the
/// locale's character set, and in the C locale that the game runs in it would refuse every name
/// outside ASCII.
class [[nodiscard]] Utf8Names {
 public:
  Utf8Names() : _locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{})) {
    if (_locale) _previous = uselocale(_locale);
  }
  Utf8Names(const Utf8Names&) = delete;
  Utf8Names& operator=(const Utf8Names&) = delete;
  ~Utf8Names() {
    if (!_locale) return;
    uselocale(_previous);
    freelocale(_locale);
  }

 private:
  locale_t _locale;
  locale_t _previous{};
};

/// Hands the reader the archive as its layout has it, and nothing else.
class Source {
 public:
  Source(ByteView bytes, const zip::Layout& layout) : _view(bytes, layout) {}

  Reader Open(const std::string& password) {
    Reader reader(archive_read_new(), &archive_read_free);
    if (!reader) throw std::bad_alloc();
    archive* const a = reader.get();
    // By the central directory, which knows the sizes of entries that are followed by them.
    Require(a, archive_read_support_format_zip_seekable(a));
    if (!password.empty()) Require(a, archive_read_add_passphrase(a, password.c_str()));
    Require(a, archive_read_set_read_callback(a, &Source::Read));
    Require(a, archive_read_set_seek_callback(a, &Source::Seek));
    Require(a, archive_read_set_skip_callback(a, &Source::Skip));
    Require(a, archive_read_set_callback_data(a, this));
    _position = 0;
    Require(a, archive_read_open1(a));
    return reader;
  }

 private:
  static la_ssize_t Read(archive*, void* self, const void** buffer) {
    auto& source = *static_cast<Source*>(self);
    const ByteView bytes = source._view.At(source._position);
    *buffer = bytes.data();
    source._position += bytes.size();
    return static_cast<la_ssize_t>(bytes.size());
  }
  static la_int64_t Seek(archive*, void* self, la_int64_t offset, int whence) {
    return static_cast<Source*>(self)->Seek(offset, whence);
  }
  static la_int64_t Skip(archive*, void* self, la_int64_t request) {
    auto& source = *static_cast<Source*>(self);
    const auto before = static_cast<la_int64_t>(source._position);
    return source.Seek(request, SEEK_CUR) - before;
  }

  la_int64_t Seek(la_int64_t offset, int whence) {
    const auto size = static_cast<la_int64_t>(_view.size());
    const la_int64_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? static_cast<la_int64_t>(_position)
                                                 : size;
    _position = static_cast<std::size_t>(std::clamp<la_int64_t>(base + offset, 0, size));
    return static_cast<la_int64_t>(_position);
  }

  zip::View _view;
  std::size_t _position = 0;
};

/// Where an entry goes, as the plain parts of its name: no "." or "..", nothing absolute.
struct Planned {
  Path name;
  bool folder = false;
};

Planned PlanEntry(archive_entry* header) {
  const char* stored = archive_entry_pathname(header);
  if (!stored) Fail("an entry has no name");
  std::string text = stored;
  std::ranges::replace(text, '\\', '/');
  const bool folder = text.ends_with('/') || archive_entry_filetype(header) == AE_IFDIR;
  if (archive_entry_filetype(header) == AE_IFLNK) Fail("an entry is a link");
  if (text.starts_with('/')) Fail("an entry would leave the folder");
  if (!folder && (text == "." || text.ends_with("/."))) Fail("a file is named as a folder");

  Planned planned{.folder = folder};
  int parts = 0;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t slash = std::min(text.find('/', at), text.size());
    const std::string_view part = std::string_view(text).substr(at, slash - at);
    at = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") Fail("an entry would leave the folder");
    if (++parts > kMaxNameParts) Fail("an entry lies too deep");
    planned.name /= part;
  }
  // A folder without a name, such as "./", is the folder itself, which needs nothing.
  if (planned.name.empty() && !folder) Fail("an entry has no name");
  return planned;
}

/// Reads every header, but no data, so that a bad name is refused before anything is written. The
/// reader is shown the entries of the layout alone, and must find each of them.
std::vector<Planned> Plan(archive* reader, std::size_t count) {
  std::vector<Planned> entries;
  archive_entry* header = nullptr;
  for (;;) {
    const int status = archive_read_next_header(reader, &header);
    if (status == ARCHIVE_EOF) break;
    Require(reader, status);
    if (entries.size() == count) Fail("it is damaged");
    entries.push_back(PlanEntry(header));
  }
  if (entries.size() != count) Fail("it is damaged");
  return entries;
}

/// Each name comes once, as a file or as a folder, and those of `mustBeFiles` never as a folder.
void RequireSoundNames(const std::vector<Planned>& entries, std::span<const Path> mustBeFiles) {
  std::set<Path> files, folders, named;
  std::optional<Path> twice;
  for (const Planned& entry : entries) {
    if (entry.name.empty()) continue;
    if (!named.insert(entry.name).second && !twice) twice = entry.name;
    (entry.folder ? folders : files).insert(entry.name);
    for (Path parent = entry.name.parent_path(); !parent.empty(); parent = parent.parent_path()) {
      folders.insert(parent);
    }
  }
  for (const Path& file : files) {
    if (folders.contains(file)) {
      Fail(fmt::format("{} is both a file and a folder", file.string()));
    }
  }
  if (twice) Fail(fmt::format("{} is in it twice", twice->string()));
  for (const Path& file : mustBeFiles) {
    if (folders.contains(file)) {
      Fail(fmt::format("{} is a folder, where a file belongs", file.string()));
    }
  }
}

/// Counts what really comes out, since an archive can lie about its sizes: an entry stops at the
/// size that its directory entry gives, and the block that would go past it is refused before it is
/// written. Reading to the very end is what checks the checksum or the authentication code, and
/// with it the password.
void CopyContent(archive* reader, FolderUpdate& update, std::uint64_t size) {
  std::uint64_t copied = 0;
  for (;;) {
    const void* block = nullptr;
    std::size_t length = 0;
    la_int64_t offset = 0;
    const int status = archive_read_data_block(reader, &block, &length, &offset);
    if (status == ARCHIVE_EOF) break;
    Require(reader, status);
    if (length > size - copied) Fail("an entry unpacks to more bytes than it claims");
    update.Append({static_cast<const std::uint8_t*>(block), length});
    copied += length;
  }
  if (copied != size) Fail("an entry unpacks to fewer bytes than it claims");
}

}  // namespace

void ExtractZip(ByteView archive, const Path& folder, const std::string& password,
                std::span<const Path> files, std::span<const Path> kept,
                std::size_t maxUnpackedBytes) {
  if (archive.empty()) Fail("it is empty");
  const zip::Layout layout = zip::ReadLayout(archive, kMaxEntries, maxUnpackedBytes);
  const Utf8Names names;
  Source source(archive, layout);

  const std::vector<Planned> entries = Plan(source.Open(password).get(), layout.entries.size());
  RequireSoundNames(entries, files);

  FolderUpdate update(folder, kept);
  const Reader reader = source.Open(password);
  archive_entry* header = nullptr;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Planned& entry = entries[i];
    Require(reader.get(), archive_read_next_header(reader.get(), &header));
    if (entry.folder) {
      if (layout.entries[i].size != 0) Fail("a folder holds data");
      if (!entry.name.empty()) update.AddFolder(entry.name);
      continue;
    }
    update.AddFile(entry.name);
    CopyContent(reader.get(), update, layout.entries[i].size);
  }
  update.Commit();
}

}  // namespace tessaly::platform
