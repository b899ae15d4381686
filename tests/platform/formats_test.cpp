/*
 * Checks formats at the level of their bytes: MD5, the NRBF form of sets and lists, image codecs
 * and the scaling of bitmaps. Valid input has to survive the way there and back, exactly unless
 * the format is lossy, and damaged input has to end in a `FormatError` or a small result. NRBF
 * samples come from files, while images are computed by `Gradient`, so that expected pixels follow
 * from their coordinates.
 */
#include <gmock/gmock.h>

#include "platform/codecs/image_codecs.h"
#include "platform/formats/md5.h"
#include "platform/formats/nrbf.h"

namespace tessaly::platform {
namespace {

using Strings = std::vector<std::string>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Md5, GivesTheStandardDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

/// A file that another serializer wrote.
Bytes Sample(const std::string& name) {
  return ReadExistingFile(Path(TESSALY_TESTS_DIR) / "platform/data/nrbf" / (name + ".data"));
}

TEST(Nrbf, ReadsAndWritesWhatAnotherSerializerDoes) {
  // Goes both ways, so the writer must match the sample byte for byte, order included.
  // `decltype(read({}))` lets each call give its elements as a braced list.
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
  // If capacity doubles from four, as in a .NET list, 3 elements leave one slot spare, 4 leave
  // none, and 600 leave 424 of 1024.
  for (const int count : {3, 4, 600}) {
    const Strings list(count, std::string(200, 'p'));
    EXPECT_EQ(nrbf::ReadStringList(nrbf::WriteStringList(list)), list);
  }
}

TEST(Nrbf, AStringMayReferToAnEarlierOne) {
  Bytes bytes = nrbf::WriteStringList({"a", "b", "c", "d"});
  bytes.resize(bytes.size() - 8);  // The last string and the end mark.
  // Puts a reference in the place of "d" and restores the end mark, so the list keeps four
  // elements and the last repeats the first.
  bytes.insert(bytes.end(), {9, 3, 0, 0, 0, 11});
  EXPECT_THAT(nrbf::ReadStringList(bytes), ElementsAre("a", "b", "c", "a"));
}

TEST(Nrbf, RefusesCutAndMistypedFilesAndSurvivesAnyDamagedByte) {
  EXPECT_THROW(nrbf::ReadStringSet(Sample("int-set-empty")), FormatError);
  EXPECT_THROW(nrbf::ReadStringList(Sample("string-set")), FormatError);

  // Every proper prefix must be refused. With one byte changed, the file may still be readable,
  // but then the result must stay small: a damaged count must not yield a huge collection. An
  // exception other than `FormatError` escapes and fails the test.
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
  // At (50, 10) the gradient has 50 * 4 = 200 and 10 * 4 = 40, which JPEG keeps only roughly. It
  // has no alpha, so 255 comes back instead of 255 - 50 = 205.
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
  // 0xea60 is 60000, so the PNG and the JPEG claim 60000 by 60000 pixels, or 14.4 GB at four bytes
  // each. The PNG needs a matching checksum, or it could be refused for that instead.
  const Bytes files[] = {
      // The size, the pixel format and the checksum that goes with them.
      patch(EncodePng(image), "IHDR", 4,
            {0, 0, 0xea, 0x60, 0, 0, 0xea, 0x60, 8, 6, 0, 0, 0, 0x80, 0xd2, 0x75, 0x42}),
      patch(EncodeJpeg(image), "\xff\xc0", 5, {0xea, 0x60, 0xea, 0x60}),
      patch(EncodeWebP(image), "VP8L", 9, {0xff, 0xff, 0xff}),
  };
  for (const Bytes& file : files) {
    // The message is checked too, because a `FormatError` alone could come from other damage.
    EXPECT_THAT([&] { DecodeImage(file); }, ThrowsMessage<FormatError>(HasSubstr("cannot be")));
  }
}

TEST(Scale, AveragesWithoutTakingColourFromClearPixels) {
  Bitmap pair(2, 1);
  pair.pixels = {255, 0, 0, 255, 0, 255, 0, 0};
  // Colours are weighted by alpha: the clear green counts for nothing, so red stays 255, while
  // alpha averages to 127.5 and rounds to 128.
  EXPECT_THAT(Scale(pair, 1, 1).pixels, ElementsAre(255, 0, 0, 128));

  pair.pixels = {0, 0, 0, 255, 200, 0, 0, 255};
  const Bitmap wide = Scale(pair, 4, 2);
  // The four pixel centres fall at -0.25, 0.25, 0.75 and 1.25 of the source. Between 0 and 200
  // that gives 50 and 150, and the outer two are held at the edge values.
  EXPECT_THAT((std::array{*wide.At(0, 1), *wide.At(1, 1), *wide.At(2, 1), *wide.At(3, 1)}),
              ElementsAre(0, 50, 150, 200));
}

}  // namespace
}  // namespace tessaly::platform
