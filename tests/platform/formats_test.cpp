#include <gmock/gmock.h>

#include "platform/codecs/image_codecs.h"
#include "platform/formats/md5.h"
#include "platform/formats/nrbf.h"
#include "platform/formats/zip.h"
#include "tests/platform/support/make_zip.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::platform {
namespace {

using Strings = std::vector<std::string>;
using test::MakeZip;
using test::TempFolder;
using test::WithBitFlipped;
using test::ZipEntry;
using test::ZipMadeBy;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_literals;

TEST(Md5, GivesTheStandardDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

/// A file that another serializer wrote.
Bytes Sample(const std::string& name) {
  return ReadExistingFile(Path(TESSALY_TESTS_DIR) / "platform/data/nrbf" / (name + ".data"));
}

TEST(Nrbf, ReadsAndWritesWhatAnotherSerializerDoes) {
  const auto check = [](const char* name, auto read, auto write, decltype(read({})) elements) {
    EXPECT_EQ(read(Sample(name)), elements) << name;
    EXPECT_EQ(write(elements), Sample(name)) << name;
  };
  check("string-set", nrbf::ReadStringSet, nrbf::WriteStringSet,
        {"A1B2C3D4", "List_17", "naïve-画"});
  check("string-set-empty", nrbf::ReadStringSet, nrbf::WriteStringSet, {});
  check("int-set", nrbf::ReadIntSet, nrbf::WriteIntSet, {371857150, 1099313834, -5});
  check("int-set-empty", nrbf::ReadIntSet, nrbf::WriteIntSet, {});
  check("string-list", nrbf::ReadStringList, nrbf::WriteStringList, {"p5", "p4", "p3", "p2", "p1"});
  check("string-list-one", nrbf::ReadStringList, nrbf::WriteStringList, {"p1"});
  check("string-list-empty", nrbf::ReadStringList, nrbf::WriteStringList, {});
}

TEST(Nrbf, ListsComeBackHoweverManySlotsAreSpare) {
  for (const int count : {3, 4, 600}) {
    const Strings list(count, std::string(200, 'p'));
    EXPECT_EQ(nrbf::ReadStringList(nrbf::WriteStringList(list)), list);
  }
}

TEST(Nrbf, AStringMayReferToAnEarlierOne) {
  Bytes bytes = nrbf::WriteStringList({"a", "b", "c", "d"});
  bytes.resize(bytes.size() - 8);  // The last string and the end mark.
  bytes.insert(bytes.end(), {9, 3, 0, 0, 0, 11});
  EXPECT_THAT(nrbf::ReadStringList(bytes), ElementsAre("a", "b", "c", "a"));
}

TEST(Nrbf, RefusesCutAndMistypedFilesAndSurvivesAnyDamagedByte) {
  EXPECT_THROW(nrbf::ReadStringSet(Sample("int-set-empty")), FormatError);
  EXPECT_THROW(nrbf::ReadStringList(Sample("string-set")), FormatError);

  const auto attack = [](const Bytes& whole, auto read) {
    for (std::size_t at = 0; at < whole.size(); ++at) {
      EXPECT_THROW(read(Bytes(whole.begin(), whole.begin() + at)), FormatError) << at;
      for (const std::uint8_t byte : {0x00, 0x04, 0x0e, 0x11, 0x7f, 0xff}) {
        Bytes damaged = whole;
        damaged[at] = byte;
        try {
          EXPECT_LE(read(damaged).size(), 8u);
        } catch (const FormatError&) {
          continue;
        }
      }
    }
  };
  attack(Sample("string-set"), nrbf::ReadStringSet);
  attack(Sample("int-set"), nrbf::ReadIntSet);
  attack(Sample("string-list"), nrbf::ReadStringList);
}

TEST(Zip, UnpacksEitherEncryptionButOnlyWithTheRightPassword) {
  for (const zip_uint16_t encryption : {ZIP_EM_TRAD_PKWARE, ZIP_EM_AES_256}) {
    const TempFolder temp;
    const Bytes zip = MakeZip({{"detail.json", "{}"}, {"sub/image", "pixels"}}, encryption);
    // One in 256 gets past the traditional header check, and has to fail on the checksum.
    for (int i = 0; i < (encryption == ZIP_EM_TRAD_PKWARE ? 1000 : 1); ++i) {
      ASSERT_THROW(ExtractZip(zip, temp / "out", std::to_string(i)), FormatError);
    }
    EXPECT_FALSE(exists(temp / "out"));

    ExtractZip(zip, temp / "out", test::kZipPassword);
    EXPECT_EQ(ReadTextFile(temp / "out/detail.json"), "{}");
    EXPECT_EQ(ReadTextFile(temp / "out/sub/image"), "pixels");
  }
}

/// Changes a field of each entry's local and central headers alike, given by its offset in the
/// local one. The central header has one field more before it.
template <class Change>
Bytes Rewritten(Bytes zip, std::size_t field, Change change) {
  for (std::size_t at = 0; at + 30 <= zip.size(); ++at) {
    if (zip[at] != 'P' || zip[at + 1] != 'K') continue;
    if (zip[at + 2] == 3 && zip[at + 3] == 4) change(&zip[at + field]);
    if (zip[at + 2] == 1 && zip[at + 3] == 2) change(&zip[at + field + 2]);
  }
  return zip;
}

TEST(Zip, ABadArchiveWritesNothing) {
  const TempFolder temp;
  const ZipEntry good{"good", std::string(600, 'x')};
  Bytes cut = MakeZip({good});
  cut.resize(cut.size() - 30);
  std::vector<ZipEntry> crowd(4097);
  for (std::size_t i = 0; i < crowd.size(); ++i) crowd[i].name = std::to_string(i);
  const auto markStrong = [](std::uint8_t* flags) { *flags |= 0x40; };
  const auto markUnknown = [](std::uint8_t* method) { method[0] = 77; };
  const auto claimTen = [](std::uint8_t* size) { std::ranges::copy(Bytes{10, 0, 0, 0}, size); };
  const std::pair<Bytes, const char*> cases[] = {
      {MakeZip({good, {"a/../../evil", "x"}}), "leave the folder"},
      {MakeZip({good, {"..\\evil", "x"}}), "leave the folder"},
      {MakeZip({good, {temp / "evil", "x"}}), "leave the folder"},
      {MakeZip({good, {"link", "/etc", true}}), "a link"},
      {MakeZip({good, {"more", good.content}}), "too many bytes"},
      {Rewritten(MakeZip({{"more", std::string(1 << 20, 'x')}}), 22, claimTen), "too many bytes"},
      {MakeZip({good, {"1/2/3/4/5/6/7/8/9", "x"}}), "too deep"},
      {MakeZip(crowd, ZIP_EM_NONE), "too many entries"},
      {cut, "Cannot unpack"},
      {Rewritten(MakeZip({good}), 6, markStrong), "Cannot unpack"},
      {Rewritten(MakeZip({good}), 8, markUnknown), "Unsupported ZIP compression method (77"},
      {{}, "empty"},
  };
  for (const auto& [zip, complaint] : cases) {
    EXPECT_THAT([&] { ExtractZip(zip, temp / "out", test::kZipPassword, 1000); },
                ThrowsMessage<FormatError>(HasSubstr(complaint)));
    EXPECT_TRUE(is_empty(temp.path()));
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

TEST(Zip, OpensWhatTheCommonToolsWriteAndRefusesItDamagedOrWithAnotherPassword) {
  std::string text, noise;
  for (int i = 0; i < 900; ++i) text += std::to_string(i) + ' ';
  for (std::uint32_t i = 0, state = 1; i < 2000; ++i) noise += char((state *= 69069) >> 24);
  // Text that the tools deflate and noise that some of them store. Entries under 20 bytes would
  // have AES as of the second version from every tool.
  const std::vector<ZipEntry> files = {
      {"detail.json", R"({"size":"9","axis":"0"})"}, {"sub/画像", text}, {"noise", noise}};
  const auto by = [&files](const std::string& command) { return ZipMadeBy(command, files); };
  const auto noiseBy = [&files](const std::string& command) {
    return ZipMadeBy(command, {files[2]});
  };
  constexpr char kBsdtar[] = "bsdtar -cf p.zip --format zip --passphrase sesame --options ";

  struct Case {
    const char* what;
    Bytes archive;
    const char* complaint = nullptr;  ///< Opens when null.
    std::string password = test::kZipPassword;
  };
  const Case cases[] = {
      {"7-Zip, traditional", by("7z a -tzip -psesame -mem=ZipCrypto p.zip *")},
      {"7-Zip, AES-128, AE-2", by("7z a -tzip -psesame -mem=AES128 p.zip *")},
      {"7-Zip, AES-192, AE-2", by("7z a -tzip -psesame -mem=AES192 p.zip *")},
      {"7-Zip, AES-256, AE-2", by("7z a -tzip -psesame -mem=AES256 p.zip *")},
      {"Info-ZIP, traditional", by("zip -q -r -P sesame p.zip *")},
      {"bsdtar, traditional", by(kBsdtar + "zip:encryption=zipcrypt *"s)},
      {"bsdtar, AES-128, AE-1", by(kBsdtar + "zip:encryption=aes128 *"s)},
      {"bsdtar, AES-256, AE-1", by(kBsdtar + "zip:encryption=aes256 *"s)},
      {"Python, no password", by("python3 -m zipfile -c p.zip *")},
      {"libzip, AES-192", MakeZip(files, ZIP_EM_AES_192)},
      {"libzip, AES-192, AE-1", AsFirstVersion(MakeZip(files, ZIP_EM_AES_192))},

      {"7-Zip, AES, another password", by("7z a -tzip -psesame -mem=AES256 p.zip *"), "passphrase",
       "sesame!"},
      {"Info-ZIP, traditional, another password", by("zip -q -r -P sesame p.zip *"), "passphrase",
       "Sesame"},
      {"7-Zip, AES-256, AE-2, data",
       WithBitFlipped(noiseBy("7z a -tzip -mx0 -psesame -mem=AES256 p.zip noise"), 1000),
       "Authentication code"},
      {"7-Zip, AES-256, AE-2, authentication code",
       WithBitFlipped(noiseBy("7z a -tzip -mx0 -psesame -mem=AES256 p.zip noise"), -5),
       "Authentication code"},
      {"bsdtar, AES-128, AE-1, data",
       WithBitFlipped(noiseBy(kBsdtar + "zip:encryption=aes128,zip:compression=store noise"s),
                      1000),
       "Authentication code"},
      {"Info-ZIP, traditional, data",
       WithBitFlipped(noiseBy("zip -q -0 -P sesame p.zip noise"), 1000), "bad CRC"},
  };

  for (const Case& made : cases) {
    const TempFolder temp;
    if (made.complaint) {
      EXPECT_THAT([&] { ExtractZip(made.archive, temp / "out", made.password); },
                  ThrowsMessage<FormatError>(HasSubstr(made.complaint)))
          << made.what;
      EXPECT_TRUE(is_empty(temp.path())) << made.what;
      continue;
    }
    try {
      ExtractZip(made.archive, temp / "out", made.password);
    } catch (const FormatError& error) {
      ADD_FAILURE() << made.what << ": " << error.what();
      continue;
    }
    for (const auto& [name, content, link] : files) {
      EXPECT_TRUE(ReadTextFile(temp / "out" / name) == content) << made.what << ": " << name;
    }
  }
}

Bitmap Gradient(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::ranges::copy(std::array{x * 4, y * 4, 90, 255 - x}, bitmap.At(x, y));
    }
  }
  return bitmap;
}

TEST(ImageCodecs, GiveBackWhatTheyWereGivenAndRefuseHalfAFile) {
  const Bitmap image = Gradient(60, 40);
  EXPECT_EQ(DecodeImage(EncodePng(image)), image);
  EXPECT_EQ(DecodeImage(EncodeWebP(image)), image);
  const Bitmap lossy = DecodeImage(EncodeJpeg(image));
  ASSERT_EQ(lossy.width, 60);
  EXPECT_NEAR(lossy.At(50, 10)[0], 200, 6);
  EXPECT_NEAR(lossy.At(50, 10)[1], 40, 6);
  EXPECT_EQ(lossy.At(50, 10)[3], 255);

  for (const Bytes& file : {EncodePng(image), EncodeWebP(image), EncodeJpeg(image)}) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{14}, file.size() * 3 / 4}) {
      EXPECT_THROW(DecodeImage(ByteView(file).first(size)), FormatError);
    }
  }
}

TEST(ImageCodecs, RefuseAHugeSizeBeforeAllocatingIt) {
  const auto patch = [](Bytes file, std::string_view marker, int offset, const Bytes& with) {
    std::ranges::copy(with, file.begin() + AsText(file).find(marker) + offset);
    return file;
  };
  const Bitmap image = Gradient(4, 4);
  const Bytes files[] = {
      // The size, the pixel format and the checksum that goes with them.
      patch(EncodePng(image), "IHDR", 4,
            {0, 0, 0xea, 0x60, 0, 0, 0xea, 0x60, 8, 6, 0, 0, 0, 0x80, 0xd2, 0x75, 0x42}),
      patch(EncodeJpeg(image), "\xff\xc0", 5, {0xea, 0x60, 0xea, 0x60}),
      patch(EncodeWebP(image), "VP8L", 9, {0xff, 0xff, 0xff}),
  };
  for (const Bytes& file : files) {
    EXPECT_THAT([&] { DecodeImage(file); }, ThrowsMessage<FormatError>(HasSubstr("cannot be")));
  }
}

TEST(Scale, AveragesWithoutTakingColourFromClearPixels) {
  Bitmap pair(2, 1);
  pair.pixels = {255, 0, 0, 255, 0, 255, 0, 0};
  EXPECT_THAT(Scale(pair, 1, 1).pixels, ElementsAre(255, 0, 0, 128));

  pair.pixels = {0, 0, 0, 255, 200, 0, 0, 255};
  const Bitmap wide = Scale(pair, 4, 2);
  EXPECT_THAT((std::array{*wide.At(0, 1), *wide.At(1, 1), *wide.At(2, 1), *wide.At(3, 1)}),
              ElementsAre(0, 50, 150, 200));
}

}  // namespace
}  // namespace tessaly::platform
