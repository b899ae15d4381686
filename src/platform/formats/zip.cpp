#include "platform/formats/zip.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>

#include "platform/files/drafts.h"
#include "platform/files/folder_update.h"
#include "platform/formats/zip_layout.h"
#include "platform/formats/zip_view.h"

namespace tessaly::platform {
namespace {

constexpr std::size_t kMaxEntries = 4096;
/// Folders take room as well, and one long name could ask for a thousand.
constexpr int kMaxNameParts = 8;

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

using zip::Fail;

/// What the general reader's complaint means, in the game's words. It gives none of its own for
/// an archive that the layout took, so what it says is matched as it words it; what is not known
/// is damage. Its own words follow, for the log.
constexpr std::pair<std::string_view, std::string_view> kComplaints[] = {
    {"passphrase", "the password is wrong"},
    {"Passphrase", "the password is wrong"},
    {"Authentication code", "an entry fails its authentication check: it is damaged"},
    {"CRC", "an entry's checksum is wrong: it is damaged"},
    {"ZIP compressed data is wrong size", "an entry's stored size is wrong: it is damaged"},
    {"wrong size", "an entry unpacks to another size than it claims"},
    {"Decryption", "an entry cannot be decrypted"},
    {"decompression", "an entry cannot be decompressed: it is damaged"},
};

/// The reader warns, rather than fails, when an entry's checksum or authentication code is wrong,
/// and only after it has handed out the entry's last bytes. So anything short of a plain yes is a
/// refusal.
void Require(archive* reader, int status) {
  if (status == ARCHIVE_OK) return;
  const char* said = archive_error_string(reader);
  const std::string_view words = said ? said : "";
  std::string_view reason = "it is damaged";
  for (const auto& [match, ours] : kComplaints) {
    if (words.find(match) != std::string_view::npos) {
      reason = ours;
      break;
    }
  }
  Fail(words.empty() ? std::string(reason) : fmt::format("{} (libarchive: {})", reason, words));
}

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

/// Well-formed UTF-8: no stray or missing continuation, no long form, no surrogate, nothing past
/// the last code point.
bool IsUtf8(std::string_view text) {
  constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int more = lead < 0x80       ? 0
                     : lead >> 5 == 6  ? 1
                     : lead >> 4 == 14 ? 2
                     : lead >> 3 == 30 ? 3
                                       : -1;
    if (more < 0 || text.size() - at <= static_cast<std::size_t>(more)) return false;
    std::uint32_t point = more == 0 ? lead : lead & (0x3f >> more);
    for (int i = 1; i <= more; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if (next >> 6 != 2) return false;
      point = point << 6 | (next & 0x3f);
    }
    if (point < kLeast[more] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
      return false;
    }
    at += 1 + more;
  }
  return true;
}

/// From the name as the layout holds it, byte for byte. A name that readers take in more than one
/// way is refused: a NUL, which cuts it for some; a backslash, which some take for a slash; bytes
/// that are not UTF-8, or that are beyond ASCII without the flag from a system whose readers
/// convert them from its code page; control characters, which some rewrite; a drive letter, which
/// some strip, and the other characters that Windows keeps from names; a folder by its attributes
/// alone, which some write as a file. Other names beyond ASCII without the UTF-8 flag are written
/// as their bytes, which readers that take such names as code page 437 show otherwise. An entry
/// that some reader makes a link, a device or a socket, or skips as a disk's label, is refused.
Planned PlanEntry(const zip::Entry& entry, std::span<const Path> kept) {
  const std::string_view text = entry.name;
  if (text.empty()) Fail("an entry has no name");
  if (text.find('\0') != std::string_view::npos) Fail("an entry's name holds a NUL");
  if (text.find('\\') != std::string_view::npos) Fail("an entry's name holds a backslash");
  if (!IsUtf8(text)) Fail("an entry's name is not UTF-8");
  if (entry.namedByCodePage()) {
    Fail("an entry's name is beyond ASCII in a code page, without the UTF-8 flag");
  }
  if (std::ranges::any_of(
          text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
    Fail("an entry's name holds a control character");
  }
  if (text.size() >= 2 && text[1] == ':' && (text[0] | 0x20) >= 'a' && (text[0] | 0x20) <= 'z') {
    Fail("an entry's name begins with a drive letter");
  }
  if (text.find_first_of("<>:\"|?*") != std::string_view::npos) {
    Fail("an entry's name holds a character that Windows keeps from names");
  }
  const zip::Kind kind = entry.kind();
  if (kind == zip::Kind::Link) Fail("an entry is a link");
  if (kind == zip::Kind::Device) Fail("an entry is a device or a socket");
  if (kind == zip::Kind::Label) Fail("an entry is the label of a disk");
  const bool folder = text.ends_with('/');
  if (kind == zip::Kind::Folder && !folder) Fail("an entry is a folder by its attributes alone");
  if (text.starts_with('/')) Fail("an entry would leave the folder");
  if (!folder && (text == "." || text.ends_with("/."))) Fail("a file is named as a folder");

  Planned planned{.folder = folder};
  int parts = 0;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t slash = std::min(text.find('/', at), text.size());
    const std::string_view part = text.substr(at, slash - at);
    at = slash + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") Fail("an entry would leave the folder");
    if (++parts > kMaxNameParts) Fail("an entry lies too deep");
    // The start's sweep would take such an entry for what a killed writer left, and act on it.
    if (drafts::ParseName(part)) Fail("an entry is named as one of the game's own drafts");
    if (parts == 1 && std::ranges::count(kept, Path(part)) > 0) {
      Fail(fmt::format("{} is kept from the archive, and no entry may lie there", part));
    }
    planned.name /= part;
  }
  // A folder without a name, such as "./", is the folder itself, which needs nothing.
  if (planned.name.empty() && !folder) Fail("an entry has no name");
  return planned;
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
  if (layout.entries.empty()) Fail("it holds no entries");
  std::vector<Planned> entries;
  entries.reserve(layout.entries.size());
  for (const zip::Entry& entry : layout.entries) entries.push_back(PlanEntry(entry, kept));
  RequireSoundNames(entries, files);

  // The reader is shown the entries of the layout alone, named by their places, and must find
  // each of them in that order.
  Source source(archive, layout);
  FolderUpdate update(folder, kept);
  const Reader reader = source.Open(password);
  archive_entry* header = nullptr;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Planned& entry = entries[i];
    const int status = archive_read_next_header(reader.get(), &header);
    if (status == ARCHIVE_EOF) Fail("it is damaged");
    Require(reader.get(), status);
    const char* shown = archive_entry_pathname(header);
    if (!shown || std::string_view(shown) != std::to_string(i) + (entry.folder ? "/" : "")) {
      Fail("it is damaged");
    }
    if (entry.folder) {
      if (!entry.name.empty()) update.AddFolder(entry.name);
      continue;
    }
    update.AddFile(entry.name);
    CopyContent(reader.get(), update, layout.entries[i].size);
  }
  if (archive_read_next_header(reader.get(), &header) != ARCHIVE_EOF) Fail("it is damaged");
  update.Commit();
}

}  // namespace tessaly::platform
