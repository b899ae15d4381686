#include "platform/formats/zip.h"

#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/formats/zip_layout.h"
#include "platform/formats/zip_records.h"
#include "platform/formats/zip_view.h"
#include "tests/platform/support/make_zip.h"
#include "tests/platform/support/peak_memory.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::platform {
namespace {

using test::Contents;
using test::MakeZip;
using test::TempFolder;
using test::WithBitFlipped;
using test::ZipEntry;
using test::ZipMadeBy;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_literals;

TEST(Zip, UnpacksEitherEncryptionButOnlyWithTheRightPassword) {
  for (const zip_uint16_t encryption : {ZIP_EM_TRAD_PKWARE, ZIP_EM_AES_256}) {
    const TempFolder temp;
    const Bytes zip = MakeZip({{"detail.json", "{}"}, {"sub/image", "pixels"}}, encryption);
    // One in 256 gets past the traditional header check, and has to fail on the checksum.
    for (int i = 0; i < (encryption == ZIP_EM_TRAD_PKWARE ? 1000 : 1); ++i) {
      ASSERT_THROW(ExtractZip(zip, temp / "out", std::to_string(i)), FormatError);
    }
    EXPECT_TRUE(is_empty(temp.path()));

    ExtractZip(zip, temp / "out", test::kZipPassword);
    EXPECT_EQ(ReadTextFile(temp / "out/detail.json"), "{}");
    EXPECT_EQ(ReadTextFile(temp / "out/sub/image"), "pixels");
  }
}

/// A picture's folder as the game leaves it between two packages: the player's thumbnail beside an
/// older copy of one of the package's files.
void HoldAnOlderPackage(const Path& folder) {
  CreateFolder(folder / "sub");
  WriteFileAtomically(folder / "thumbnail.png", "the player's work");
  WriteFileAtomically(folder / "detail.json", "an older one");
}

/// The player's work, which a package leaves in the folder.
const Path kKept[] = {"thumbnail.png"};

/// Names that a picture reads from its folder, and that may only be files.
const std::vector<Path> kMustBeFiles = {"detail.json", "image"};

/// Unpacks into a folder that is not there yet, and into one that holds an older package. Neither
/// may change, nor anything beside them.
void ExpectRefused(const std::string& what, const Bytes& archive,
                   const testing::Matcher<std::string>& complaint,
                   const std::string& password = test::kZipPassword,
                   std::size_t maxBytes = kMaxUnpackedBytes) {
  const TempFolder temp;
  HoldAnOlderPackage(temp / "older");
  const auto before = Contents(temp.path());
  for (const char* folder : {"new", "older"}) {
    EXPECT_THAT(
        [&] { ExtractZip(archive, temp / folder, password, kMustBeFiles, kKept, maxBytes); },
        ThrowsMessage<std::exception>(complaint))
        << what << ", into " << folder;
    EXPECT_EQ(Contents(temp.path()), before) << what << ", into " << folder;
  }
}

enum class Headers { Both, LocalOnly };

/// Changes a field of each entry's local and central headers alike, or of its local one alone,
/// given by its offset in the local one. The central header has one field more before it.
template <class Change>
Bytes Rewritten(Bytes zip, std::size_t field, Change change, Headers headers = Headers::Both) {
  for (std::size_t at = 0; at + 30 <= zip.size(); ++at) {
    if (zip[at] != 'P' || zip[at + 1] != 'K') continue;
    if (zip[at + 2] == 3 && zip[at + 3] == 4) change(&zip[at + field]);
    if (zip[at + 2] == 1 && zip[at + 3] == 2 && headers == Headers::Both) {
      change(&zip[at + field + 2]);
    }
  }
  return zip;
}

/// Renames the first entry of that name in its local header alone, which comes before the
/// directory.
Bytes WithLocalName(Bytes zip, std::string_view name, std::string_view other) {
  const auto at = std::search(zip.begin(), zip.end(), name.begin(), name.end());
  std::ranges::copy(other.substr(0, name.size()), at);
  return zip;
}

/// Ten stored bytes more, which an entry at the end takes from its directory.
void GrowByTen(std::uint8_t* size) {
  std::uint32_t value = size[0] | size[1] << 8 | size[2] << 16 | size[3] << 24;
  value += 10;
  for (int i = 0; i < 4; ++i) size[i] = static_cast<std::uint8_t>(value >> 8 * i);
}

/// An archive that came with the tests.
Bytes Fixture(const std::string& name) {
  return ReadExistingFile(Path(TESSALY_TESTS_DIR) / "platform/data/zip" / name);
}

/// The archive "p.zip" that a Python script writes, with the modules that patching one takes.
Bytes WrittenByPython(const std::string& script) {
  return ZipMadeBy("python3 make.py", {{"make.py", "import io, struct, zipfile, zlib\n" + script}});
}

// Archives that readers read in two ways.

/// The last directory entry's comment ends in a locator, which points to a 64-bit end record in an
/// entry's data, and that to a directory of its own there.
constexpr char kLocatorInAComment[] = R"(
inner = io.BytesIO()
with zipfile.ZipFile(inner, "w") as b:
    b.writestr("detail.json", "hidden")
inner = inner.getvalue()
size, offset = struct.unpack("<II", inner[-10:-2])
with zipfile.ZipFile("p.zip", "w") as z:
    z.writestr("detail.json", "decoy")
    base = z.fp.tell() + 30 + len("blob")
    hidden = bytearray(inner[:-22])
    struct.pack_into("<I", hidden, offset + 42, base)
    record = base + len(hidden)
    hidden += struct.pack("<IQHHIIQQQQ", 0x06064B50, 44, 45, 45, 0, 0, 1, 1, size, base + offset)
    z.writestr("blob", bytes(hidden))
    z.filelist[-1].comment = struct.pack("<IIQI", 0x07064B50, 0, record, 1)
)";

/// Both name fields say one name, and a Unicode Path field another, of `VERSION` and with the
/// checksum `OF` a name.
constexpr char kRenamedByAField[] = R"(
with zipfile.ZipFile("p.zip", "w") as z:
    info = zipfile.ZipInfo("notes.txt")
    name = b"detail.json"
    info.extra = struct.pack("<HHBI", 0x7075, 5 + len(name), VERSION, zlib.crc32(OF)) + name
    z.writestr(info, "{}")
)";

/// A whole second archive in the comment of the first, each end record pointing to its directory.
constexpr char kTwoEndRecords[] = R"(
second = io.BytesIO()
with zipfile.ZipFile(second, "w") as b:
    b.writestr("detail.json", "second")
with zipfile.ZipFile("p.zip", "w") as z:
    z.writestr("detail.json", "first")
    z.comment = second.getvalue()
)";

/// One entry's local header and data inside another entry's data.
constexpr char kOneInsideAnother[] = R"(
inner = io.BytesIO()
with zipfile.ZipFile(inner, "w") as b:
    b.writestr(zipfile.ZipInfo("image", (2020, 1, 1, 0, 0, 0)), "hidden")
with zipfile.ZipFile("p.zip", "w") as z:
    z.writestr("detail.json", inner.getvalue()[:30 + 5 + 6])
    z.writestr(zipfile.ZipInfo("image", (2020, 1, 1, 0, 0, 0)), "hidden")
    z.filelist[-1].header_offset = 30 + len("detail.json")
)";

/// An end record in the archive's comment, with a directory that is not there and a comment that
/// runs past the end, which some readers take all the same.
constexpr char kEndRecordInTheComment[] = R"(
with zipfile.ZipFile("p.zip", "w") as z:
    z.writestr("detail.json", "real")
    z.comment = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 1, 1, 57, 12345, 100)
)";

/// Two AES fields that name two methods, of an entry whose method the test then makes AES.
constexpr char kTwoAesFields[] = R"(
with zipfile.ZipFile("p.zip", "w") as z:
    info = zipfile.ZipInfo("detail.json")
    info.extra = struct.pack("<HHH2sBH", 0x9901, 7, 2, b"AE", 3, 8)
    info.extra += struct.pack("<HHH2sBH", 0x9901, 7, 2, b"AE", 3, 0)
    z.writestr(info, "{}")
)";

/// A sound archive behind a stub that is an archive of its own, whose end record lies more than
/// 64 KiB before the end, and whose entries lie at the offsets of the sound one's counted from
/// the first byte.
constexpr char kAZipAsItsStub[] = R"(
def made(content, comment):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        z.writestr("detail.json", content)
        z.comment = comment
    return out.getvalue()
open("p.zip", "wb").write(made("decoy", b"") + made("real", b"c" * 65535))
)";

/// A local header that no directory entry names, where `AT` says: "start", "between" two entries,
/// or "end", right before the directory.
constexpr char kAStrayLocalHeader[] = R"(
stray = io.BytesIO()
with zipfile.ZipFile(stray, "w") as s:
    s.writestr("extra", "hidden")
stray = stray.getvalue()[:30 + 5 + 6]
with zipfile.ZipFile("p.zip", "w") as z:
    def put(where):
        if AT == where:
            z.fp.write(stray)
            z.start_dir = z.fp.tell()
    put("start")
    z.writestr("detail.json", "{}")
    put("between")
    z.writestr("image", "x")
    put("end")
)";

/// Behind a stub of ten bytes, with offsets that count from neither the first byte nor the first
/// local header, but from halfway.
constexpr char kOffsetsFromWithinTheStub[] = R"(
inner = io.BytesIO()
with zipfile.ZipFile(inner, "w") as z:
    z.writestr("detail.json", "{}")
b = bytearray(inner.getvalue())
directory = struct.unpack_from("<I", b, len(b) - 6)[0]
struct.pack_into("<I", b, len(b) - 6, directory + 5)
struct.pack_into("<I", b, directory + 42, struct.unpack_from("<I", b, directory + 42)[0] + 5)
open("p.zip", "wb").write(b"0123456789" + b)
)";

/// A name without a slash, with the attributes of a folder that `SYSTEM` and `ATTRIBUTES` give.
constexpr char kAFolderByItsAttributes[] = R"(
with zipfile.ZipFile("p.zip", "w") as z:
    z.writestr("detail.json", "{}")
    info = zipfile.ZipInfo("notes")
    info.create_system, info.external_attr = SYSTEM, ATTRIBUTES
    z.writestr(info, "")
)";

/// Writes archives byte by byte: `archive(entry(...), ...)` puts each entry's local header, its
/// bytes as given and, where flag bit 3 is set, `descriptor` (by default one with its signature
/// and 32-bit sizes), then the directory and an end record. `local` gives the local header's
/// checksum and sizes in the place of the directory's, or of zeros under bit 3; `made` is the
/// version that made it, with the system in its high byte.
constexpr char kByHand[] = R"(
def entry(name, data=b"{}", *, method=0, flags=0, made=0x031E, attributes=0o100644 << 16,
          extra=b"", size=None, crc=None, local=None, descriptor=None):
    name = name.encode() if isinstance(name, str) else name
    sizes = (zlib.crc32(data) if crc is None else crc, len(data),
             len(data) if size is None else size)
    if local is None:
        local = (0, 0, 0) if flags & 8 else sizes
    if descriptor is None:
        descriptor = struct.pack("<IIII", 0x08074B50, *sizes) if flags & 8 else b""
    local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, flags, method, 0, 0x5C21, *local,
                        len(name), len(extra)) + name + extra + data + descriptor
    central = struct.pack("<IHHHHHHIIIHHHHHI", 0x02014B50, made, 20, flags, method, 0, 0x5C21,
                          *sizes, len(name), len(extra), 0, 0, 0, attributes)
    return local, central + b"%s" + name + extra

def archive(*entries):
    out, directory = b"", b""
    for local, central in entries:
        directory += central.replace(b"%s", struct.pack("<I", len(out)), 1)
        out += local
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(directory),
                      len(out), 0)
    open("p.zip", "wb").write(out + directory + end)
)";

/// The archive that `kByHand` writes of the entries, after a sound first one.
Bytes ByHand(const std::string& entries) {
  return WrittenByPython(kByHand + "archive(entry('detail.json'), "s + entries + ")\n");
}

/// The archive with each of its names `from` renamed `to`, of the same length, in both headers.
Bytes Renamed(Bytes zip, std::string_view from, std::string_view to) {
  for (auto at = zip.begin();; ++at) {
    at = std::search(at, zip.end(), from.begin(), from.end());
    if (at == zip.end()) return zip;
    std::ranges::copy(to, at);
  }
}

/// Relabels each entry under AES as of the first version, which keeps its checksum.
Bytes AsFirstVersion(Bytes zip) {
  constexpr std::array<std::uint8_t, 8> kSecondVersion = {0x01, 0x99, 7, 0, 2, 0, 'A', 'E'};
  for (auto at = zip.begin();; ++at) {
    at = std::search(at, zip.end(), kSecondVersion.begin(), kSecondVersion.end());
    if (at == zip.end()) break;
    at[4] = 1;
  }
  return zip;
}

/// Changes the first AES field, which is the first entry's local one, at that offset in the field.
Bytes WithLocalAes(Bytes zip, std::size_t offset, std::uint8_t value) {
  constexpr std::array<std::uint8_t, 4> kField = {0x01, 0x99, 7, 0};
  std::search(zip.begin(), zip.end(), kField.begin(), kField.end())[offset] = value;
  return zip;
}

TEST(Zip, ABadArchiveLeavesTheFolderAsItWas) {
  const ZipEntry good{"good", std::string(600, 'x')};
  Bytes cut = MakeZip({good});
  cut.resize(cut.size() - 30);
  std::vector<ZipEntry> crowd(4097);
  for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i].name = std::to_string(i);
  const auto markStrong = [](std::uint8_t* flags) { *flags |= 0x40; };
  const auto markUnknown = [](std::uint8_t* method) { method[0] = 77; };
  const auto markDeflate64 = [](std::uint8_t* method) { method[0] = 9; };
  const auto python = [](const std::string& script) {
    return ZipMadeBy("python3 -W ignore -c \"import zipfile; z = zipfile.ZipFile('p.zip', 'w'); " +
                         script + "; z.close()\"",
                     {});
  };
  const Path outside = std::filesystem::temp_directory_path() / "tessaly-evil";

  const std::pair<Bytes, const char*> cases[] = {
      {MakeZip({good, {"a/../../evil", "x"}}), "leave the folder"},
      {MakeZip({good, {"extras\\notes.txt", "x"}}), "name holds a backslash"},
      {MakeZip({good, {outside, "x"}}), "leave the folder"},
      {MakeZip({good, {"link", "/etc", true}}), "a link"},
      {MakeZip({good, {"more", good.content}}), "too many bytes"},
      {test::WithClaimedSize(MakeZip({{"more", std::string(1 << 20, 'x')}}), 10),
       "unpacks to more bytes than it claims"},
      {MakeZip({good, {"1/2/3/4/5/6/7/8/9", "x"}}), "too deep"},
      {MakeZip(crowd, ZIP_EM_NONE), "too many entries"},
      {cut, "Cannot unpack"},
      {Rewritten(MakeZip({good}), 6, markStrong), "strong encryption, which is not supported"},
      {Rewritten(MakeZip({good}), 8, markUnknown), "method 77, which is not supported"},
      // What only the local header says would decide how a reader that streams unpacks the entry.
      {Rewritten(MakeZip({good}), 6, markStrong, Headers::LocalOnly),
       "local header disagrees with its directory entry"},
      {Rewritten(MakeZip({good}), 8, markDeflate64, Headers::LocalOnly),
       "local header disagrees with its directory entry"},
      {WithLocalName(MakeZip({good, {"image", "x"}}), "image", "other"), "gives it another name"},
      // A reader that streams goes by the local header.
      {Rewritten(
           MakeZip({good}, ZIP_EM_NONE), 14, [](std::uint8_t* crc) { *crc ^= 1; },
           Headers::LocalOnly),
       "local header disagrees with its directory entry"},
      {WrittenByPython(kLocatorInAComment), "64-bit end record is not where its locator points"},
      {WrittenByPython("VERSION, OF = 1, b'notes.txt'\n"s + kRenamedByAField),
       "Unicode Path field gives it another name"},
      {WrittenByPython(kTwoEndRecords), "holds a zip signature"},
      // Readers that look for the end record or walk the local headers each their own way find
      // other archives than the directory's.
      {WrittenByPython(kEndRecordInTheComment), "its comment holds another zip signature"},
      // The length of the comment and its first bytes make a signature.
      {python("z.writestr('detail.json', '{}'); z.comment = b'\\x05\\x06' + b'c' * 19278"),
       "its comment holds another zip signature"},
      {WrittenByPython(kAZipAsItsStub), "what comes before it holds a zip signature"},
      {WrittenByPython("AT = 'start'\n"s + kAStrayLocalHeader),
       "what comes before it holds a zip signature"},
      {WrittenByPython(kOffsetsFromWithinTheStub), "its offsets count from within its stub"},
      {WrittenByPython("AT = 'between'\n"s + kAStrayLocalHeader),
       "bytes after an entry belong to no part of it"},
      {WrittenByPython("AT = 'end'\n"s + kAStrayLocalHeader),
       "bytes after an entry belong to no part of it"},
      // Readers differ in which AES field they take, and in whose: the local header's or the
      // directory's.
      {Rewritten(WrittenByPython(kTwoAesFields), 8, [](std::uint8_t* method) { *method = 99; }),
       "holds the extra field 0x9901 twice"},
      {WithLocalAes(AsFirstVersion(MakeZip({good}, ZIP_EM_AES_256)), 4, 2),
       "local header disagrees with its directory entry"},
      {WithLocalAes(MakeZip({good}, ZIP_EM_AES_128), 8, 3),
       "local header disagrees with its directory entry"},
      // Names that readers take in more than one way.
      {WrittenByPython("SYSTEM, ATTRIBUTES = 3, 0o40755 << 16\n"s + kAFolderByItsAttributes),
       "a folder by its attributes alone"},
      {WrittenByPython("SYSTEM, ATTRIBUTES = 0, 0x10\n"s + kAFolderByItsAttributes),
       "a folder by its attributes alone"},
      {Renamed(MakeZip({good, {"notes?x", "x"}}), "notes?", "notes\0"s), "name holds a NUL"},
      {MakeZip({good, {"bad\xff", "x"}}), "name is not UTF-8"},
      // Names that unzip rewrites, bsdtar strips and Windows keeps from names, and a name beyond
      // ASCII that unzip converts from the code page of the system that made it.
      {MakeZip({good, {"a\tb", "x"}}), "control character"},
      {MakeZip({good, {"a\nb", "x"}}), "control character"},
      {MakeZip({good, {"a\rb", "x"}}), "control character"},
      {MakeZip({good, {"a\x1b[2Jb", "x"}}), "control character"},
      {MakeZip({good, {"a\x7f", "x"}}), "control character"},
      {MakeZip({good, {"\x01", "x"}}), "control character"},
      {MakeZip({good, {"a:detail.json", "x"}}), "begins with a drive letter"},
      {MakeZip({good, {"sub/a|b", "x"}}), "a character that Windows keeps from names"},
      {ByHand("entry(b'caf\\xc3\\xa9', made=0x0014)"), "code page, without the UTF-8 flag"},
      {ByHand("entry(b'caf\\xc3\\xa9', made=0x0614)"), "code page, without the UTF-8 flag"},
      // Attributes that some reader reads: a link from other systems, and in the ASi field; a
      // device and a socket; Amiga's folder bit; the label of a DOS volume.
      {ByHand("entry('image', b'detail.json', made=0x1014, attributes=0o120777 << 16)"), "a link"},
      {ByHand("entry('image', b'detail.json', made=0x0214, attributes=0o120777 << 16)"), "a link"},
      {ByHand("entry('image', b'detail.json', made=0x0514, attributes=0o120777 << 16)"), "a link"},
      {ByHand("entry('image', b'detail.json', made=0x1E14, attributes=0o120777 << 16)"), "a link"},
      {ByHand("entry('image', b'detail.json', made=0x0A14, attributes=0o120777 << 16)"), "a link"},
      {ByHand("entry('image', b'detail.json', made=0x0014, attributes=0o120777 << 16)"), "a link"},
      {ByHand("entry('image', b'detail.json', extra=struct.pack('<HHIHIHH', 0x756E, 14, 0, "
              "0o120777, 0, 0, 0) + b'')"),
       "a link"},
      {ByHand("entry('image', b'', attributes=0o020644 << 16)"), "a device or a socket"},
      {ByHand("entry('image', b'', attributes=0o060644 << 16)"), "a device or a socket"},
      {ByHand("entry('image', b'', attributes=0o140644 << 16)"), "a device or a socket"},
      {ByHand("entry('image', b'', made=0x0114, attributes=0o4000 << 16)"),
       "a folder by its attributes alone"},
      {ByHand("entry('image', b'', made=0x0014, attributes=0x08)"), "the label of a disk"},
      // What a reader that streams reads otherwise where the sizes follow the data: the local
      // header's own, a descriptor of 64-bit sizes for an entry without 64-bit fields, or of 32
      // bits without its signature and as long as one of 64, or one whose checksum reads as the
      // signature.
      {ByHand("entry('image', b'x', flags=8, local=(0, 0, 3))"), "gives other sizes"},
      {ByHand("entry('image', b'x', flags=8, local=(0, 7, 0))"), "gives other sizes"},
      {ByHand("entry('image', b'x', flags=8, local=(1, 0, 0))"), "gives other sizes"},
      {ByHand("entry('image', b'x', flags=8, descriptor=struct.pack('<IIQQ', 0x08074B50, "
              "zlib.crc32(b'x'), 1, 1))"),
       "descriptor does not fit it"},
      {ByHand("entry('image', b'x', flags=8, descriptor=struct.pack('<IQQ', zlib.crc32(b'x'), 1, "
              "1))"),
       "descriptor does not fit it"},
      {ByHand("entry('image', b'x', flags=8, crc=0x08074B50, descriptor=struct.pack('<III', "
              "0x08074B50, 1, 1))"),
       "descriptor can be read in two ways"},
      // The second of two, after one whose checksum does not fit.
      {ByHand("entry('image', (lambda a: a + struct.pack('<IIII', 0x08074B50, zlib.crc32(a), "
              "len(a), len(a)) + b'tail')(b'ab' + struct.pack('<IIII', 0x08074B50, 1, 2, 2)), "
              "flags=8)"),
       "holds a descriptor that ends it"},
      // A folder with data, and data that patches other data.
      {ByHand("entry('sub/', b'data', size=0, crc=0)"), "a folder holds data"},
      {ByHand("entry('image', b'x', flags=0x20)"), "a patch to other data"},
      {python("pass"), "it holds no entries"},
      {test::WithClaimedSize(MakeZip({{"more", std::string(600, 'x')}}), 900),
       "an entry unpacks to"},
      {test::WithEnd64Record(MakeZip({good, {"image", "x"}}), 1),
       "64-bit end record counts otherwise than its end record"},
      {WrittenByPython(kOneInsideAnother), "two entries overlap"},
      {Rewritten(MakeZip({good}, ZIP_EM_NONE), 18, GrowByTen), "data runs into the directory"},
      // A directory that counts its entries short, and holds many more behind them.
      {test::WithCopiesOfItsFirstEntry(MakeZip({good, {"a", "1"}, {"b", "2"}}), 1000,
                                       test::Copies::Uncounted),
       "holds more than the entries that it counts"},
      // The unpacker would take the two as one.
      {test::WithCopiesOfItsFirstEntry(MakeZip({{"small", "x"}}), 1, test::Copies::Counted),
       "two entries share one local header"},
      {python("z.writestr('a', '1'); z.writestr('a', '2')"), "a is in it twice"},
      {python("z.writestr('sub/a', '1'); z.writestr('sub/./a', '2')"), "sub/a is in it twice"},
      {MakeZip({good, {"image/x", "x"}}), "image is a folder, where a file belongs"},
      // The player's work is not the package's to give, as a file or as a folder.
      {MakeZip({good, {"./thumbnail.png", "x"}}), "thumbnail.png is kept from the archive"},
      {MakeZip({good, {"thumbnail.png/x", "x"}}), "thumbnail.png is kept from the archive"},
      // Nor may it name what the start's sweep takes for a killed writer's leftovers.
      {MakeZip({good, {".ready-0000000000000000-thumbnail.png/x", "x"}}), "the game's own drafts"},
      {MakeZip({good, {"sub/.draft-00000000000000ab", "x"}}), "the game's own drafts"},
      {python("z.writestr('x/', 'data')"), "a folder holds data"},
      {{}, "empty"},
      // Names that only the file system used to refuse, once the entries before were written.
      {MakeZip({good, {"x", "1"}, {"x/y", "2"}}), "x is both a file and a folder"},
      {MakeZip({good, {"x/", ""}, {"x", "1"}}), "x is both a file and a folder"},
      {MakeZip({good, {".", "x"}}), "a file is named as a folder"},
      {MakeZip({good, {"a/.", "x"}}), "a file is named as a folder"},
      {MakeZip({good, {std::string(300, 'n'), "x"}}), "File name too long"},
  };
  for (const auto& [zip, complaint] : cases) {
    ExpectRefused(complaint, zip, HasSubstr(complaint), test::kZipPassword, 1000);
  }
  EXPECT_FALSE(exists(outside));
}

TEST(Zip, PutsTheArchiveInThePlaceOfTheFolderKeepingOnlyTheKeptFilesAndNothingALinkLeadsTo) {
  const TempFolder temp;
  const Path folder = temp / "older";
  CreateFolder(temp / "elsewhere");
  WriteFileAtomically(temp / "elsewhere/x", "outside");
  const Path kept[] = {"thumbnail.png", "wallpaper.png", "sub"};
  const ZipEntry meta{"detail.json", "a newer one"};
  // What the folder held, what the archive holds, and what the folder holds afterwards.
  struct Case {
    const char* what;
    std::vector<ZipEntry> entries;
    std::map<std::string, std::string> after;
  };
  const Case cases[] = {
      {"a file where a folder was",
       {meta, {"other", "a file"}},
       {{"detail.json", meta.content},
        {"other", "a file"},
        {"thumbnail.png", "the player's work"}}},
      {"a folder where a link was",
       {meta, {"link/x", "x"}},
       {{"detail.json", meta.content},
        {"link", "<folder>"},
        {"link/x", "x"},
        {"thumbnail.png", "the player's work"}}},
  };
  for (const Case& made : cases) {
    std::filesystem::remove_all(folder);
    HoldAnOlderPackage(folder);
    CreateFolder(folder / "other");
    std::filesystem::create_directory_symlink(temp / "elsewhere", folder / "link");
    ExtractZip(MakeZip(made.entries), folder, test::kZipPassword, {}, kept);
    EXPECT_EQ(Contents(folder), made.after) << made.what;
    EXPECT_EQ(Contents(temp / "elsewhere"), (std::map<std::string, std::string>{{"x", "outside"}}));
  }
  // Neither is a file of the folder's name in the way.
  WriteFileAtomically(temp / "file", "in the way");
  ExtractZip(MakeZip({meta}), temp / "file", test::kZipPassword, {}, kept);
  EXPECT_EQ(Contents(temp / "file"),
            (std::map<std::string, std::string>{{"detail.json", meta.content}}));
}

TEST(Zip, OpensWhatTheCommonToolsWriteAndRefusesItDamagedOrWithAnotherPassword) {
  std::string text, noise;
  for (int i = 0; i < 900; ++i) text += std::to_string(i) + ' ';
  for (std::uint32_t i = 0, state = 1; i < 2000; ++i) noise += char((state *= 69069) >> 24);
  // Text that the tools deflate and noise that some of them store. Entries under 20 bytes would
  // have AES as of the second version from every tool.
  // A name in NFD, which a reader that made it NFC would write under another name.
  const std::vector<ZipEntry> files = {{"detail.json", R"({"size":"9","axis":"0"})"},
                                       {"sub/画像", text},
                                       {"sub/cafe\xcc\x81", "named in NFD, which NFC would change"},
                                       {"noise", noise}};
  const auto by = [&files](const std::string& command) { return ZipMadeBy(command, files); };
  const auto noiseBy = [&files](const std::string& command) {
    return ZipMadeBy(command, {files.back()});
  };
  constexpr char kBsdtar[] = "bsdtar -cf p.zip --format zip --passphrase sesame --options ";
  // Written to a pipe, or with -fd, Info-ZIP gives each entry's checksum and sizes after its data.
  // The files are named, as "*" could find the archive that the pipe is filling.
  constexpr char kInfoZipToAPipe[] = " - detail.json sub noise | cat > p.zip";
  constexpr char kBehindAStub[] =
      " q.zip * && { printf stub; head -c 1000 /dev/urandom; cat q.zip; } > p.zip";
  // Behind a self-extracting archive's program or script, as Info-ZIP adjusts it.
  constexpr char kBehindAProgram[] =
      "zip -q -r q.zip * && cat /usr/bin/true q.zip > p.zip && zip -q -A p.zip";
  constexpr char kBehindAScript[] =
      "zip -q -r q.zip * && { echo '#!/bin/sh'; echo 'exec unzip -o \"$0\"'; cat q.zip; } > p.zip "
      "&& zip -q -A p.zip";
  // bsdtar pads what it writes out to its blocks, of 10,240 bytes or of 512 with "-b 1".
  constexpr char kBsdtarOut[] = "bsdtar -cf - --format zip --passphrase sesame ";
  constexpr char kTheFiles[] = " detail.json sub noise";
  // A stub that is an archive of another kind, made of the first file: `MAKE` writes it to s.
  const auto behind = [&](const std::string& make) {
    return by("zip -q -r q.zip * && " + make + " && cat s q.zip > p.zip && zip -q -A p.zip");
  };
  constexpr char kPythonWithALongComment[] =
      "python3 -c \"import zipfile; z = zipfile.ZipFile('p.zip', 'w', zipfile.ZIP_DEFLATED); "
      "[z.write(name) for name in ('detail.json', 'sub/画像', 'sub/cafe\xcc\x81', 'noise')]; "
      "z.comment = b'c' * 65535; z.close()\"";

  // In the game's words, and the general reader's only after them.
  constexpr char kWrongPassword[] =
      "^Cannot unpack the archive: (the password is wrong|an entry fails its authentication check|"
      "an entry's checksum is wrong)";
  constexpr char kFailsAuthentication[] =
      "^Cannot unpack the archive: an entry fails its authentication check: it is damaged";
  constexpr char kBadChecksum[] = "^Cannot unpack the archive: an entry's checksum is wrong";
  constexpr char kOfAnotherKind[] =
      "^Cannot unpack the archive: what comes before it is an archive of another kind";
  struct Case {
    const char* what;
    Bytes archive;
    /// A regular expression of the refusal; it opens when null.
    const char* complaint = nullptr;
    std::string password = test::kZipPassword;
    /// It holds `files`, rather than files of its own.
    bool ofTheFiles = true;
  };
  const Case cases[] = {
      {"7-Zip, traditional", by("7z a -tzip -psesame -mem=ZipCrypto p.zip *")},
      {"7-Zip, AES-128, AE-2", by("7z a -tzip -psesame -mem=AES128 p.zip *")},
      {"7-Zip, AES-192, AE-2", by("7z a -tzip -psesame -mem=AES192 p.zip *")},
      {"7-Zip, AES-256, AE-2", by("7z a -tzip -psesame -mem=AES256 p.zip *")},
      {"7-Zip, BZip2, no password", by("7z a -tzip -mm=BZip2 p.zip *")},
      {"7-Zip, LZMA, no password", by("7z a -tzip -mm=LZMA p.zip *")},
      {"7-Zip, PPMd, no password", by("7z a -tzip -mm=PPMd p.zip *")},
      {"Info-ZIP, traditional", by("zip -q -r -P sesame p.zip *")},
      {"Info-ZIP to a pipe, traditional", by("zip -q -r -P sesame"s + kInfoZipToAPipe)},
      {"Info-ZIP to a pipe, traditional, stored", by("zip -q -r -0 -P sesame"s + kInfoZipToAPipe)},
      {"Info-ZIP to a pipe, no password", by("zip -q -r"s + kInfoZipToAPipe)},
      {"Info-ZIP to a pipe, no password, stored", by("zip -q -r -0"s + kInfoZipToAPipe)},
      {"Info-ZIP -fd, traditional", by("zip -q -r -fd -P sesame p.zip *")},
      {"Info-ZIP -fd, traditional, stored", by("zip -q -r -fd -0 -P sesame p.zip *")},
      {"Info-ZIP -fd, no password, stored", by("zip -q -r -fd -0 p.zip *")},
      {"bsdtar, traditional", by(kBsdtar + "zip:encryption=zipcrypt *"s)},
      {"bsdtar, AES-128, AE-1", by(kBsdtar + "zip:encryption=aes128 *"s)},
      {"bsdtar, AES-256, AE-1", by(kBsdtar + "zip:encryption=aes256 *"s)},
      {"Python, no password", by("python3 -m zipfile -c p.zip *")},
      // Another archive as its last entry, which Info-ZIP stores: its end record is data like any
      // other.
      {"Info-ZIP, a small zip as its last entry",
       by("python3 -m zipfile -c q.zip detail.json && zip -q -r p.zip detail.json sub noise "
          "q.zip")},
      {"libzip, AES-192", MakeZip(files, ZIP_EM_AES_192)},
      // Longer than the general reader looks for the end record from the archive's end.
      {"Python, deflated, the longest comment", by(kPythonWithALongComment)},
      // Behind a stub, as a self-extracting archive is, with the offsets as they were and as
      // Info-ZIP adjusts them.
      {"Info-ZIP behind a stub", by("zip -q -r -P sesame"s + kBehindAStub)},
      {"Info-ZIP behind a stub, adjusted",
       by("zip -q -r -P sesame"s + kBehindAStub + " && zip -q -A p.zip")},
      {"libzip, AES-192, AE-1", AsFirstVersion(MakeZip(files, ZIP_EM_AES_192))},
      {"Info-ZIP, with a 64-bit end record", test::WithEnd64Record(by("zip -q -r p.zip *"))},
      {"Info-ZIP behind a stub, with a 64-bit end record",
       test::WithEnd64Record(by("zip -q -r -P sesame"s + kBehindAStub))},
      {"Info-ZIP behind a stub, adjusted, with a 64-bit end record",
       test::WithEnd64Record(by("zip -q -r -P sesame"s + kBehindAStub + " && zip -q -A p.zip"))},
      {"Info-ZIP behind a program", by(kBehindAProgram)},
      {"Info-ZIP behind a script", by(kBehindAScript)},
      {"bsdtar to a pipe, padded",
       by(kBsdtarOut + "--options zip:encryption=zipcrypt"s + kTheFiles + " | cat > p.zip")},
      {"bsdtar to its output, padded", by("bsdtar -cf - --format zip"s + kTheFiles + " > p.zip")},
      {"bsdtar to a pipe, padded to 512 bytes, AES-256",
       by("bsdtar -b 1 -cf - --format zip --passphrase sesame --options zip:encryption=aes256"s +
          kTheFiles + " | cat > p.zip")},
      // What a package may pick up on its way: a newline, a line's end, a space, the end of a
      // chunked transfer.
      {"Info-ZIP, a newline after it", by("zip -q -r p.zip * && printf '\\n' >> p.zip")},
      {"Info-ZIP, a line's end after it", by("zip -q -r p.zip * && printf '\\r\\n' >> p.zip")},
      {"Info-ZIP, a space after it", by("zip -q -r p.zip * && printf ' ' >> p.zip")},
      {"Info-ZIP, a chunked transfer's end after it",
       by("zip -q -r p.zip * && printf '0\\r\\n\\r\\n' >> p.zip")},
      // Other versions needed in the two headers, and 64-bit fields in one of them.
      {"Info-ZIP -fz, with a folder", by("zip -q -r -fz p.zip *")},
      {"7-Zip from its input", noiseBy("cat noise | 7z a -tzip -sinoise p.zip"), nullptr,
       test::kZipPassword, false},
      {"7-Zip from its input, stored, AES-256",
       noiseBy("cat noise | 7z a -tzip -mx0 -psesame -mem=AES256 -sinoise p.zip"), nullptr,
       test::kZipPassword, false},
      // Zeros after the extra fields, which read as empty fields of id 0.
      {"zipalign, stored", by("zip -q -r -0 q.zip * && zipalign -f 64 q.zip p.zip")},
      {"zipalign", by("zip -q -r q.zip * && zipalign -f 64 q.zip p.zip")},
      // Made once each by Node's yazl, every entry with its 64-bit fields in the directory alone
      // and an empty folder, and by fflate's streaming writer, which flags the sizes after the data
      // in the local header alone. Each holds detail.json, sub/text stored and sub/deflated.
      {"yazl, 64-bit fields", Fixture("yazl.zip"), nullptr, test::kZipPassword, false},
      {"fflate, streaming", Fixture("fflate.zip"), nullptr, test::kZipPassword, false},
      // A Unicode Path field that no reader takes: stale, or of another version.
      {"Python, a stale Unicode Path field",
       WrittenByPython("VERSION, OF = 1, b'old.txt'\n"s + kRenamedByAField), nullptr,
       test::kZipPassword, false},
      {"Python, a Unicode Path field of another version",
       WrittenByPython("VERSION, OF = 2, b'notes.txt'\n"s + kRenamedByAField), nullptr,
       test::kZipPassword, false},
      // Stored with the sizes after the data, which holds a descriptor that fits no bytes before
      // it, and another archive from a pipe, whose descriptors fit only its own entries.
      {"a descriptor's signature in stored data",
       ByHand("entry('image', b'ab' + struct.pack('<IIII', 0x08074B50, 1, 2, 2) + b'tail', "
              "flags=8)"),
       nullptr, test::kZipPassword, false},
      {"Info-ZIP to a pipe, stored, a zip from a pipe in it",
       by("zip -q - detail.json | cat > q.zip && zip -q -0 - q.zip noise | cat > p.zip"), nullptr,
       test::kZipPassword, false},

      // Each archive is new, and a wrong password gets past the check of the traditional scheme in
      // one of 256, and of AES in one of 65,536. Stored, the entry then fails on its checksum or
      // its authentication code, and on nothing else.
      {"7-Zip, AES, another password", by("7z a -tzip -mx0 -psesame -mem=AES256 p.zip *"),
       kWrongPassword, "sesame!"},
      {"Info-ZIP, traditional, another password", by("zip -q -r -0 -P sesame p.zip *"),
       kWrongPassword, "Sesame"},
      {"Info-ZIP to a pipe, another password", by("zip -q -r -0 -P sesame"s + kInfoZipToAPipe),
       kWrongPassword, "Sesame"},
      {"7-Zip, AES-256, AE-2, data",
       WithBitFlipped(noiseBy("7z a -tzip -mx0 -psesame -mem=AES256 p.zip noise"), 1000),
       kFailsAuthentication},
      {"7-Zip, AES-256, AE-2, authentication code",
       WithBitFlipped(noiseBy("7z a -tzip -mx0 -psesame -mem=AES256 p.zip noise"), -5),
       kFailsAuthentication},
      {"bsdtar, AES-128, AE-1, data",
       WithBitFlipped(noiseBy(kBsdtar + "zip:encryption=aes128,zip:compression=store noise"s),
                      1000),
       kFailsAuthentication},
      {"Info-ZIP, traditional, data",
       WithBitFlipped(noiseBy("zip -q -0 -P sesame p.zip noise"), 1000), kBadChecksum},
      {"Info-ZIP to a pipe, traditional, data",
       WithBitFlipped(noiseBy("zip -q -0 -P sesame - noise | cat > p.zip"), 1000), kBadChecksum},
      {"Info-ZIP to a pipe, no password, data",
       WithBitFlipped(noiseBy("zip -q -0 - noise | cat > p.zip"), 1000), kBadChecksum},
      // What another reader could take for a second end record, after the first.
      {"Info-ZIP, an end record's signature after it",
       by("zip -q -r p.zip * && printf 'PK\\005\\006' >> p.zip"),
       "what follows its end holds a zip signature"},
      // A stub that bsdtar or 7-Zip unpacks in the place of the archive.
      {"behind a tar", behind("tar cf s detail.json"), kOfAnotherKind},
      {"behind a tar, not adjusted",
       by("zip -q -r q.zip * && tar cf s detail.json && cat s q.zip > p.zip"), kOfAnotherKind},
      {"behind a tar.gz", behind("tar czf s detail.json"), kOfAnotherKind},
      {"behind bzip2", behind("bzip2 -c detail.json > s"), kOfAnotherKind},
      {"behind xz", behind("xz -c detail.json > s"), kOfAnotherKind},
      {"behind Zstandard", behind("zstd -q -c detail.json > s"), kOfAnotherKind},
      {"behind a 7z", behind("7z a s.7z detail.json && mv s.7z s"), kOfAnotherKind},
      {"behind a cpio", behind("echo detail.json | cpio -o -H newc > s"), kOfAnotherKind},
      {"behind an old cpio", behind("echo detail.json | cpio -o -H odc > s"), kOfAnotherKind},
      {"behind a binary cpio", behind("echo detail.json | cpio -o -H bin > s"), kOfAnotherKind},
      {"behind an ar", behind("ar rc s detail.json"), kOfAnotherKind},
      // A reader that streams ends the entry at the descriptor in its data, and writes a second.
      {"Info-ZIP to a pipe, stored, a descriptor in the data", test::WithADescriptorInItsData(),
       "holds a descriptor that ends it"},
      {"7-Zip, Deflate64", by("7z a -tzip -mm=Deflate64 p.zip *"),
       "compressed with Deflate64, which is not supported"},
      {"7-Zip, BZip2, traditional", by("7z a -tzip -mm=BZip2 -psesame -mem=ZipCrypto p.zip *"),
       "compressed with BZip2 under a password, which is not supported"},
      {"7-Zip, LZMA, AES-256", by("7z a -tzip -mm=LZMA -psesame -mem=AES256 p.zip *"),
       "compressed with LZMA under a password, which is not supported"},
      {"7-Zip, PPMd, AES-128", by("7z a -tzip -mm=PPMd -psesame -mem=AES128 p.zip *"),
       "compressed with PPMd under a password, which is not supported"},
  };

  for (const Case& made : cases) {
    if (made.complaint) {
      ExpectRefused(made.what, made.archive, testing::ContainsRegex(made.complaint), made.password);
      continue;
    }
    const TempFolder temp;
    HoldAnOlderPackage(temp / "older");
    try {
      ExtractZip(made.archive, temp / "older", made.password, {}, kKept);
    } catch (const FormatError& error) {
      ADD_FAILURE() << made.what << ": " << error.what();
      continue;
    }
    EXPECT_EQ(ReadTextFile(temp / "older/thumbnail.png"), "the player's work") << made.what;
    std::map<std::string, std::string> unpacked = Contents(temp / "older");
    unpacked.erase("thumbnail.png");
    if (made.ofTheFiles) {
      for (const auto& [name, content, link] : files) {
        EXPECT_TRUE(unpacked[name] == content) << made.what << ": " << name;
      }
    }
    // The same files as every reader writes that can read it, and one at least can. Python's
    // zipfile takes a name beyond ASCII without the UTF-8 flag in code page 437, where unzip,
    // 7-Zip and the game take its bytes, so where there is one, only what it writes is compared.
    const auto layout = zip::ReadLayout(made.archive, 4096, kMaxUnpackedBytes);
    const bool codePageNames = std::ranges::any_of(layout.entries, [](const zip::Entry& entry) {
      return !entry.utf8() && std::ranges::any_of(entry.name, [](char c) { return c & 0x80; });
    });
    const auto written = [](const std::map<std::string, std::string>& contents) {
      std::multiset<std::string> written;
      for (const auto& [name, content] : contents) written.insert(content);
      return written;
    };
    int readers = 0;
    for (const test::Reader reader : test::kReaders) {
      const auto theirs = test::UnpackedBy(reader, made.archive, made.password);
      if (!theirs) continue;
      ++readers;
      if (reader == test::Reader::Python && codePageNames) {
        EXPECT_TRUE(written(unpacked) == written(*theirs)) << made.what << ": not as zipfile";
      } else {
        EXPECT_TRUE(unpacked == *theirs) << made.what << ": not as " << test::NameOf(reader);
      }
    }
    EXPECT_GT(readers, 0) << made.what << ": no other reader reads it";
  }
}

/// All the bytes of a view, read piece by piece as the general reader reads them.
Bytes Shown(const zip::View& view) {
  Bytes shown;
  while (shown.size() < view.size()) {
    const ByteView piece = view.At(shown.size());
    if (piece.empty()) break;
    shown.insert(shown.end(), piece.begin(), piece.end());
  }
  EXPECT_TRUE(view.At(view.size()).empty());
  return shown;
}

TEST(Zip, ShowsTheGeneralReaderAnArchiveMadeOnlyOfWhatTheLayoutHolds) {
  const std::vector<ZipEntry> files = {{"detail.json", std::string(300, 'j')}, {"sub/image", "x"}};
  // Comments on the archive and on an entry, and extra fields of every kind: the common ones that
  // Info-ZIP writes, one that no reader knows, and the one of AES.
  const std::pair<const char*, Bytes> archives[] = {
      {"Python, with comments and an unknown extra field", WrittenByPython(R"(
with zipfile.ZipFile("p.zip", "w", zipfile.ZIP_DEFLATED) as z:
    info = zipfile.ZipInfo("detail.json", (2021, 2, 3, 4, 5, 6))
    info.extra, info.comment = struct.pack("<HH", 0xCAFE, 6) + b"unread", b"an entry's comment"
    z.writestr(info, "j" * 300)
    z.writestr("sub/", "")
    z.writestr("sub/画像", "named in UTF-8")
    z.comment = b"the archive's comment"
)")},
      {"Info-ZIP to a pipe, traditional",
       ZipMadeBy("zip -q -r -P sesame - detail.json sub | cat > p.zip", files)},
      {"7-Zip, AES", ZipMadeBy("7z a -tzip -psesame -mem=AES256 p.zip *", files)},
  };
  for (const auto& [what, archive] : archives) {
    const zip::Layout layout = zip::ReadLayout(archive, 10, kMaxUnpackedBytes);
    // A copy reads on its own when the view that it copied is gone.
    auto original = std::make_unique<zip::View>(archive, layout);
    const zip::View view = *original;
    original.reset();
    const Bytes shown = Shown(view);
    ASSERT_EQ(shown.size(), view.size()) << what;

    // Read again, it has the same entries with the same stored bytes, from its first byte.
    const zip::Layout again = zip::ReadLayout(shown, 10, kMaxUnpackedBytes);
    EXPECT_EQ(again.start, 0u) << what;
    ASSERT_EQ(again.entries.size(), layout.entries.size()) << what;
    // Each entry has its two headers, the AES field alone, and a descriptor where its sizes follow
    // its data; after them, an end record without a comment. Nothing else. Its name is its place,
    // and a folder's keeps its slash.
    std::size_t expected = 22;
    for (std::size_t i = 0; i < layout.entries.size(); ++i) {
      const zip::Entry &entry = layout.entries[i], &shownEntry = again.entries[i];
      const auto fields = [](const zip::Entry& e) {
        return std::tuple(e.packedSize, e.size, e.checksum, e.versionMadeBy, e.internalAttributes,
                          e.externalAttributes, e.versionNeeded, e.flags & ~zip::kUtf8Name,
                          e.method, e.time, e.date, e.aes);
      };
      EXPECT_TRUE(fields(shownEntry) == fields(entry)) << what << ": " << entry.name;
      EXPECT_EQ(shownEntry.name, std::to_string(i) + (entry.name.ends_with('/') ? "/" : ""));
      EXPECT_FALSE(shownEntry.utf8()) << what << ": " << entry.name;
      EXPECT_TRUE(std::ranges::equal(ByteView(shown).subspan(shownEntry.data, entry.packedSize),
                                     ByteView(archive).subspan(entry.data, entry.packedSize)))
          << what << ": " << entry.name;
      const std::size_t extra = entry.aes ? 11 : 0;
      expected += 30 + 46 + 2 * (shownEntry.name.size() + extra) + entry.packedSize +
                  (entry.sizesAfterData() ? 16 : 0);
    }
    EXPECT_EQ(view.size(), expected) << what;
  }

  // An end record counts entries in 16 bits.
  zip::Layout crowd;
  crowd.entries.resize(0x10000);
  EXPECT_THAT([&] { zip::View(Bytes{}, crowd); },
              ThrowsMessage<FormatError>(HasSubstr("too many entries")));
}

TEST(Zip, UnpacksInBlocksSoThatNoPackageCostsMuchMemoryAndStopsAtTheClaimedSize) {
  constexpr std::size_t kPastTheLimit = kMaxUnpackedBytes + (std::size_t{40} << 20);
  constexpr std::size_t kLarge = std::size_t{100} << 20;
  constexpr double kFewMegabytes = 8;
  /// Far below what any entry past the limit would write, far above a few blocks of the log.
  constexpr std::uint64_t kFewWrites = 1 << 20;
  // Zeros deflate to a thousandth of their size.
  const auto zeros = [](std::size_t bytes, const std::string& zip) {
    return ZipMadeBy(fmt::format("head -c {} /dev/zero {}", bytes, zip), {});
  };
  const Bytes bomb = zeros(kPastTheLimit, "> zeros && zip -q -P sesame p.zip zeros");
  struct Case {
    const char* what;
    Bytes archive;
    const char* complaint;  ///< Opens when null.
  };
  const Case cases[] = {
      {"past the limit", bomb, "too many bytes"},
      {"past the limit, claiming ten bytes", test::WithClaimedSize(bomb, 10),
       "unpacks to more bytes than it claims"},
      {"large, from a pipe", zeros(kLarge, "| zip -q -P sesame - - > p.zip"), nullptr},
  };

  for (const auto& [what, archive, complaint] : cases) {
    const TempFolder temp;
    const test::PeakMemoryGrowth growth;
    if (!growth.measures()) GTEST_SKIP() << "The system keeps the peak of memory to itself";
    const std::optional<std::uint64_t> writtenBefore = test::BytesWritten();
    try {
      ExtractZip(archive, temp / "out", test::kZipPassword);
      EXPECT_FALSE(complaint) << what;
      EXPECT_EQ(std::filesystem::file_size(temp / "out/-"), kLarge) << what;
    } catch (const FormatError& error) {
      ASSERT_TRUE(complaint) << what << ": " << error.what();
      EXPECT_THAT(error.what(), HasSubstr(complaint)) << what;
      if (const auto written = test::BytesWritten(); written && writtenBefore) {
        EXPECT_LT(*written - *writtenBefore, kFewWrites) << what;
      }
    }
    EXPECT_LT(growth.megabytes(), kFewMegabytes)
        << what << ", from " << archive.size() / 1024 << " kB";
  }
}

}  // namespace
}  // namespace tessaly::platform
