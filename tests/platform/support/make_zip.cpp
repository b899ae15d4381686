#include "tests/platform/support/make_zip.h"

#include <cstdlib>
#include <stdexcept>

#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/files/files.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::test {
namespace {

std::size_t Read16(const Bytes& bytes, std::size_t at) {
  return bytes.at(at) | bytes.at(at + 1) << 8;
}

std::size_t Read32(const Bytes& bytes, std::size_t at) {
  return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

void Write32(Bytes& bytes, std::size_t at, std::size_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<std::uint8_t>(value >> 8 * i);
}

void Write(Bytes& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

constexpr std::size_t kEndRecordBytes = 22;

}  // namespace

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

Bytes ZipMadeBy(const std::string& command, const std::vector<ZipEntry>& files) {
  const TempFolder temp;
  for (const ZipEntry& file : files) {
    platform::CreateFolder((temp / file.name).parent_path());
    platform::WriteFileAtomically(temp / file.name, file.content);
  }
  // The braces keep the command's own redirections, such as "| cat > p.zip", as they are.
  const std::string line = "cd '" + temp.path().native() + "' && { " + command + "; } >/dev/null";
  if (std::system(line.c_str())) throw std::runtime_error("Failed: " + command);
  return platform::ReadExistingFile(temp / "p.zip");
}

Bytes WithADescriptorInItsData() {
  return ZipMadeBy("python3 hide.py && zip -q -0 - detail.json | cat > p.zip", {{"hide.py", R"(
import struct, zlib
before = b'{"size":"9"}'
inner = b"hidden"
header = struct.pack("<IHHHHHIIIHH", 0x04034B50, 10, 0, 0, 0, 0, zlib.crc32(inner), 6, 6, 5, 0)
descriptor = struct.pack("<IIII", 0x08074B50, zlib.crc32(before), len(before), len(before))
open("detail.json", "wb").write(before + descriptor + header + b"image" + inner)
)"}});
}

const char* NameOf(Reader reader) {
  switch (reader) {
    case Reader::UnZip:
      return "unzip";
    case Reader::SevenZip:
      return "7-Zip";
    case Reader::Python:
      return "zipfile";
  }
  return "?";
}

std::optional<std::map<std::string, std::string>> UnpackedBy(Reader reader, const Bytes& zip,
                                                             const std::string& password) {
  const TempFolder temp;
  platform::WriteFileAtomically(temp / "p.zip", zip);
  platform::CreateFolder(temp / "out");
  // unzip and 7-Zip exit with 1 for a warning, such as bytes before the archive, having written
  // every file; Python's zipfile names no warning.
  std::string command;
  int warning = -1;
  switch (reader) {
    case Reader::UnZip:
      command = "unzip -qq -o -P '" + password + "' p.zip -d out";
      warning = 1;
      break;
    case Reader::SevenZip:
      command = "7z x -y -bd '-p" + password + "' -oout p.zip";
      warning = 1;
      break;
    case Reader::Python:
      command = "python3 -c \"import zipfile; z = zipfile.ZipFile('p.zip'); z.setpassword(b'" +
                password + "'); z.extractall('out')\"";
      break;
  }
  const std::string line =
      "cd '" + temp.path().native() + "' && LC_ALL=C.UTF-8 " + command + " >/dev/null 2>&1";
  const int status = std::system(line.c_str());
  if (status != 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == warning)) return std::nullopt;
  return Contents(temp / "out");
}

Bytes WithBitFlipped(Bytes zip, std::ptrdiff_t offset) {
  // The end record, without a comment, tells where the central directory begins; its first header
  // has the sizes, also of an entry whose local header leaves them to a trailing descriptor.
  const std::size_t central = Read32(zip, zip.size() - kEndRecordBytes + 16);
  const std::size_t storedBytes = Read32(zip, central + 20);
  const std::size_t local = Read32(zip, central + 42);
  const std::size_t start = local + 30 + Read16(zip, local + 26) + Read16(zip, local + 28);
  zip.at(start + (offset < 0 ? storedBytes + offset : offset)) ^= 0x10;
  return zip;
}

Bytes WithClaimedSize(Bytes zip, std::uint32_t size) {
  const std::size_t central = Read32(zip, zip.size() - kEndRecordBytes + 16);
  const std::size_t local = Read32(zip, central + 42);
  Write32(zip, local + 22, size);
  Write32(zip, central + 24, size);
  // A descriptor, with its signature, ends where the directory begins.
  constexpr std::size_t kDescriptorBytes = 16;
  if (Read16(zip, local + 6) & 1 << 3) Write32(zip, central - kDescriptorBytes + 12, size);
  return zip;
}

Bytes WithCopiesOfItsFirstEntry(Bytes zip, int copies, Copies kind) {
  const std::size_t end = zip.size() - kEndRecordBytes;
  const std::size_t size = Read32(zip, end + 12), central = Read32(zip, end + 16);
  const std::size_t first =
      46 + Read16(zip, central + 28) + Read16(zip, central + 30) + Read16(zip, central + 32);
  Bytes crowd;
  for (int i = 1; i <= copies; ++i) {
    crowd.insert(crowd.end(), zip.begin() + central, zip.begin() + central + first);
    if (kind == Copies::Uncounted) Write32(crowd, crowd.size() - first + 42, i);
  }
  zip.insert(zip.begin() + end, crowd.begin(), crowd.end());
  const std::size_t record = zip.size() - kEndRecordBytes;
  Write32(zip, record + 12, size + crowd.size());
  if (kind == Copies::Counted) {
    // The entries on this disk, and in all, in two bytes each.
    const std::size_t entries = Read16(zip, record + 8) + copies;
    Write32(zip, record + 8, entries | entries << 16);
  }
  return zip;
}

Bytes WithEnd64Record(Bytes zip, int moreEntries) {
  const std::size_t end = zip.size() - kEndRecordBytes;
  const std::size_t entries = Read16(zip, end + 10) + moreEntries;
  const std::size_t size = Read32(zip, end + 12), offset = Read32(zip, end + 16);
  Bytes records;
  // The record: its size after these 12 bytes, the versions that made it and that it needs, this
  // disk and the directory's, the entries on it and in all, and the directory's size and offset.
  Write(records, 0x06064b50, 4);
  Write(records, 44, 8);
  Write(records, 45, 2);
  Write(records, 45, 2);
  Write(records, 0, 8);
  Write(records, entries, 8);
  Write(records, entries, 8);
  Write(records, size, 8);
  Write(records, offset, 8);
  // The locator: the record's disk, its place, and the number of disks.
  Write(records, 0x07064b50, 4);
  Write(records, 0, 4);
  Write(records, offset + size, 8);
  Write(records, 1, 4);
  zip.insert(zip.begin() + end, records.begin(), records.end());
  return zip;
}

}  // namespace tessaly::test
