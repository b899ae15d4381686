/*
 * Builds a sample package for a picture, unpacks it with its password and checks that the files
 * inside agree with one another. The fixture decodes the stencil and the outline once, and its
 * pixel helpers then serve as the measure against which the text fields of detail.json are held.
 * Stencil pixels carry region numbers counted from 1, with 0 for no region, and the region boxes
 * count rows from the opposite end to the bitmaps. A separate test runs the region finder on a
 * small drawing made by hand.
 */
#include "sample/packages/package.h"

#include <cstdio>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/codecs/image_codecs.h"
#include "platform/codecs/pdf_page.h"
#include "platform/formats/md5.h"
#include "platform/formats/zip.h"
#include "sample/packages/regions.h"
#include "tests/platform/support/temp_folder.h"

namespace tessaly::sample {
namespace {

// The added separator closes the last item, so "a;" gives "a" and an empty item, and an empty text
// gives one empty item. A stray separator at the end of a field is thus not swallowed but reaches
// the checks.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> items;
  std::istringstream stream(text + separator);
  for (std::string item; std::getline(stream, item, separator);) items.push_back(item);
  return items;
}

struct Case {
  std::string id;
  std::size_t fewestRegions = 60, mostRegions = 1500;
  PackageVersion version = PackageVersion::WebPOutline;
};

/// Reads a package the way the game does.
class PackageTest : public testing::TestWithParam<Case> {
 protected:
  using Box = std::array<int, 4>;  // Left, bottom, right, top.

  // GoogleTest sets the parameter before it constructs the fixture, so the members and this body
  // may both read it. The password is the MD5 of the picture's id followed by the salt that
  // MakePackage was given, so the two salts must stay equal.
  PackageTest() {
    platform::ExtractZip(platform::AsBytes(MakePackage(_picture, GetParam().version, "salt")),
                         _folder.path(), platform::Md5Hex(_picture.id() + "salt"));
    _stencil = platform::DecodeWebP(Read("_region"));
    const Int2 size(_stencil.width, _stencil.height);
    // A PDF outline is rendered at the stencil's size, so that a point has the same coordinates in
    // both bitmaps.
    _outline = GetParam().version == PackageVersion::PdfOutline
                   ? platform::PdfPage(Read("_origin"), size).Render({}, size)
                   : platform::DecodeWebP(Read("_origin"));
  }

  Bytes Read(const char* suffix) const {
    return platform::ReadFile(_folder / (_picture.id() + suffix)).value();
  }

  std::vector<std::string> Items(const char* member) const {
    return Split(nlohmann::json::parse(*platform::ReadTextFile(_folder / "detail.json")).at(member),
                 ';');
  }

  // The number is split over two channels, green high and blue low: green 1 with blue 44 is region
  // 300. A pixel that is not fully opaque counts as 0.
  int RegionAt(int x, int y) const {
    const std::uint8_t* pixel = _stencil.At(x, y);
    return pixel[3] == 255 ? pixel[1] * 256 + pixel[2] : 0;
  }

  // The outline may differ in size from the stencil, so the point is scaled first: on an outline
  // twice as wide, x 100 reads column 200.
  bool InkAt(int x, int y) const {
    const std::uint8_t* pixel =
        _outline.At(x * _outline.width / _stencil.width, y * _outline.height / _stencil.height);
    return pixel[3] > 128 && pixel[1] < 64;
  }

  /// Throws if a pixel names no region.
  std::vector<Box> MeasureBoxes(std::size_t regions) const {
    // Each box starts inside out, so the first pixel of its region sets all four sides. A region
    // without pixels keeps these values, which no measured box can equal, as its left never
    // exceeds its right.
    std::vector<Box> boxes(regions, {9999, 9999, 0, 0});
    for (int y = 0; y < _stencil.height; ++y) {
      // Flips the row: with a height of 2048, y 0 becomes row 2047.
      for (int x = 0, row = _stencil.height - 1 - y; x < _stencil.width; ++x) {
        // For region 0 the index is -1, which wraps to a huge unsigned value and makes at() throw.
        Box& box = boxes.at(RegionAt(x, y) - 1);
        box = {std::min(box[0], x), std::min(box[1], row), std::max(box[2], x),
               std::max(box[3], row)};
      }
    }
    return boxes;
  }

  const Picture _picture = Picture::Find(GetParam().id).value();
  test::TempFolder _folder;
  Bitmap _stencil, _outline;
};

TEST_P(PackageTest, DescribesItsStencilAndKeepsEveryNumberClearOfTheLines) {
  EXPECT_EQ(std::pair(_stencil.width, _stencil.height),
            _picture.wallpaper() ? std::pair(1080, 2180) : std::pair(2048, 2048));
  if (_picture.colored()) EXPECT_EQ(platform::DecodeWebP(Read("_colored")).height, _stencil.height);

  const auto regions = Items("regions");
  EXPECT_GE(regions.size(), GetParam().fewestRegions);
  EXPECT_LE(regions.size(), GetParam().mostRegions);
  const std::vector<Box> boxes = MeasureBoxes(regions.size());
  for (const std::string& region : regions) {
    int number = 0;
    Box box;
    double size = 0, x = 0, y = 0;
    ASSERT_EQ(std::sscanf(region.c_str(), "0:%d:%d,%d,%d,%d:%lf:%lf,%lf", &number, &box[0], &box[1],
                          &box[2], &box[3], &size, &x, &y),
              8);
    ASSERT_EQ(box, boxes.at(number - 1)) << region;
    ASSERT_GE(size, 2) << region;
    // Seven points stand in for the area of the printed number. With size 10 at 100,200 they span
    // columns 91 to 109 and rows 193 to 207. Here y is a bitmap row as it stands, unlike the rows
    // of the box.
    for (const Point digit :
         Path{{0, 0}, {-0.9, -0.5}, {0.9, -0.5}, {-0.9, 0.5}, {0.9, 0.5}, {0, -0.7}, {0, 0.7}}) {
      const int column = int(x + size * digit.real()), row = int(y + size * digit.imag());
      ASSERT_EQ(RegionAt(column, row), number) << region;
      ASSERT_FALSE(InkAt(column, row)) << region;
    }
  }

  // A border is a change of number between neighbours in a sampled row, and the pixel to its right
  // must be ink. Of 1000 borders at least 991 must pass. Without any border the check fails too,
  // as 0 is not greater than 0.
  int borders = 0, inked = 0;
  for (int y = 0; y < _stencil.height; y += 7) {
    for (int x = 1; x < _stencil.width; ++x) {
      if (RegionAt(x - 1, y) == RegionAt(x, y)) continue;
      ++borders;
      inked += InkAt(x, y);
    }
  }
  EXPECT_GT(inked, 0.99 * borders) << "Regions must meet under the lines";

  const auto groups = Items("indices");
  EXPECT_THAT(groups.size(), testing::AllOf(testing::Ge(8), testing::Le(40)));
  // Multisets keep duplicates, so a region listed in two groups fails just like one left out. For
  // three regions the expected numbers are 1, 2 and 3.
  std::multiset<int> grouped, expected;
  for (int number = 1; const std::string& group : groups) {
    const auto fields = Split(group, ':');
    EXPECT_EQ(std::stoi(fields.at(0)), number++);
    EXPECT_THAT(fields.at(1), testing::MatchesRegex("[0-9A-F]{6}"));
    for (const std::string& member : Split(fields.at(2), ',')) grouped.insert(std::stoi(member));
  }
  while (expected.size() < regions.size()) expected.insert(int(expected.size()) + 1);
  EXPECT_EQ(grouped, expected);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PackageTest,
                         testing::Values(Case{"starter-1", 50, 70},
                                         Case{"starter-1", 50, 70, PackageVersion::PdfOutline},
                                         Case{"animal-5", 60, 1500, PackageVersion::PdfOutline},
                                         Case{"mosaic-9000", 8600, 9400}, Case{"mandala-2"},
                                         Case{"flowers-3"}, Case{"landscape-16"},
                                         Case{"butterfly-3"}, Case{"sea-2"}, Case{"glass-2"},
                                         Case{"balloons-1"}, Case{"tiles-1"}, Case{"still-2"}),
                         [](const auto& info) {
                           // The version keeps the two starter-1 cases apart, since GoogleTest
                           // demands unique names. It does not accept hyphens in them either, so
                           // starter-1 becomes starter_1.
                           std::string name =
                               info.param.id + "_v" + std::to_string(int(info.param.version));
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

TEST(RegionsTest, ACoveredShapeFallsIntoPiecesAndASliverJoinsANeighbour) {
  Drawing drawing{.lineWidth = 10};
  const Pen pen(drawing);
  pen.Shape(Box({-20, -20}, {1020, 1020}), 0xAA0000);
  // The green band crosses the full height and cuts the red into a left and a right piece, so red
  // is expected twice. The blue shape must get no region of its own.
  pen.Shape(Box({400, -20}, {600, 1020}), 0x00BB00).Shape(Box({0, 480}, {420, 560}), 0x0000CC);

  const RegionMap map =
      FindRegions(MapShapes(drawing, 200, 200), Render(drawing, 200, 200, {.color = 0}), 4);
  std::vector<Rgb> colors;
  for (const Region& region : map.regions) colors.push_back(region.color);
  EXPECT_THAT(colors, testing::ElementsAre(0xAA0000, 0x00BB00, 0xAA0000));
  // The owners are stored row by row, 200 to a row, so this is column 82 of row 104.
  EXPECT_EQ(map.owners[104 * 200 + 82], 1);
}

}  // namespace
}  // namespace tessaly::sample
