#include "platform/formats/zip.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>
#include <locale.h>

namespace tessaly::platform {
namespace {

constexpr std::size_t kMaxEntries = 4096;
/// Folders take room as well, and one long name could ask for a thousand.
constexpr int kMaxNameParts = 8;

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

struct Entry {
  Path name;  ///< A folder's ends in a slash.
  Bytes content;
};

[[noreturn]] void Fail(std::string_view reason) {
  throw FormatError(fmt::format("Cannot unpack the archive: {}", reason));
}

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

/// Reads only zip archives, by their central directory, which knows the sizes of entries that are
/// stored behind a trailing descriptor.
Reader Open(ByteView bytes, const std::string& password) {
  Reader reader(archive_read_new(), &archive_read_free);
  if (!reader) throw std::bad_alloc();
  Require(reader.get(), archive_read_support_format_zip_seekable(reader.get()));
  if (!password.empty()) {
    Require(reader.get(), archive_read_add_passphrase(reader.get(), password.c_str()));
  }
  Require(reader.get(), archive_read_open_memory(reader.get(), bytes.data(), bytes.size()));
  return reader;
}

Path SafeName(archive_entry* header) {
  const char* stored = archive_entry_pathname(header);
  if (!stored) Fail("an entry has no name");
  std::string text = stored;
  std::ranges::replace(text, '\\', '/');

  Path name = text;
  if (name.empty() || name.is_absolute() || std::count(name.begin(), name.end(), "..") > 0) {
    Fail("an entry would leave the folder");
  }
  if (std::distance(name.begin(), name.end()) > kMaxNameParts) Fail("an entry lies too deep");
  switch (archive_entry_filetype(header)) {
    case AE_IFLNK:
      Fail("an entry is a link");
    case AE_IFDIR:
      return name / "";
    default:
      return name;
  }
}

/// Counts what really comes out, since an archive can lie about its sizes. Reading to the very end
/// is what checks the checksum or the authentication code, and with it the password.
Bytes ReadContent(archive* reader, std::size_t maxBytes) {
  Bytes content;
  for (;;) {
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    const int status = archive_read_data_block(reader, &block, &size, &offset);
    if (status == ARCHIVE_EOF) return content;
    Require(reader, status);
    if (size > maxBytes - content.size()) Fail("it unpacks to too many bytes");
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    content.insert(content.end(), bytes, bytes + size);
  }
}

std::vector<Entry> ReadEntries(ByteView bytes, const std::string& password, std::size_t maxBytes) {
  if (bytes.empty()) Fail("it is empty");
  const Utf8Names names;
  const Reader reader = Open(bytes, password);

  std::vector<Entry> entries;
  archive_entry* header = nullptr;
  for (;;) {
    const int status = archive_read_next_header(reader.get(), &header);
    if (status == ARCHIVE_EOF) return entries;
    Require(reader.get(), status);
    if (entries.size() == kMaxEntries) Fail("it has too many entries");
    Path name = SafeName(header);
    entries.push_back({std::move(name), ReadContent(reader.get(), maxBytes)});
    maxBytes -= entries.back().content.size();
  }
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
