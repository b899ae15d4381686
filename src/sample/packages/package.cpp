#include "sample/packages/package.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "platform/formats/md5.h"
#include "sample/packages/encoding.h"
#include "sample/packages/regions.h"

namespace tessaly::sample {
namespace {

constexpr int kSquareSide = 2048;
constexpr int kWallpaperWidth = 1080, kWallpaperHeight = 2180;
constexpr int kThumbnailSide = 512;

/// A shaded picture shows a hint of its colours, too faint to be taken for progress.
constexpr double kThumbnailWash = 0.22;

// In the drawing's units.
constexpr double kMinClearance = 2.8;
constexpr double kMaxFontSize = 15;

/// A number is set at twice its font size, so one or two digits reach about 1.1 sizes from their
/// middle. This leaves some air around them.
constexpr double kFontSizePerClearance = 0.74;

/// Puts the palette in rainbow order from pink onward, and each hue from light to dark.
auto PaletteOrder(Rgb color) {
  const double red = color >> 16, green = color >> 8 & 255, blue = color & 255;
  const Point chroma = Polar(red, 0) + Polar(green, kTurn / 3) + Polar(blue, 2 * kTurn / 3);
  const double degrees = std::fmod(AngleOf(chroma) / kTurn * 360 + 405, 360);
  constexpr double kHueEnds[] = {47, 74, 110, 215, 260};
  return std::tuple(std::ranges::upper_bound(kHueEnds, degrees) - kHueEnds,
                    -(3 * red + 6 * green + blue), color);
}

/// Regions are numbered from 1: the first package version takes 0 for "no region".
std::string DetailJson(const std::vector<Region>& regions, int width, int height) {
  std::map<decltype(PaletteOrder(0)), std::vector<int>> members;
  std::vector<std::string> entries, groups;
  for (const Region& region : regions) {
    const int number = int(entries.size()) + 1;
    const double fontSize =
        std::min(kFontSizePerClearance * region.clearance, kMaxFontSize * width / Drawing::kWidth);
    members[PaletteOrder(region.color)].push_back(number);
    entries.push_back(fmt::format("0:{}:{},{},{},{}:{}:{}.5,{}.5", number, region.left,
                                  height - 1 - region.bottom, region.right, height - 1 - region.top,
                                  int(fontSize), region.labelX, region.labelY));
  }
  for (const auto& [order, numbers] : members) {
    groups.push_back(fmt::format("{}:{:06X}:{}", groups.size() + 1, std::get<2>(order),
                                 fmt::join(numbers, ",")));
  }
  return fmt::format(R"({{"size":"{},{}","axis":"","indices":"{}","regions":"{}"}})", width, height,
                     fmt::join(groups, ";"), fmt::join(entries, ";"));
}

Raster Stencil(RegionMap map, Raster canvas) {
  std::ranges::transform(map.owners, canvas.pixels.begin(),
                         [](int owner) { return 0xFF000000 | (owner + 1); });
  return canvas;
}

}  // namespace

std::string MakePackage(const Picture& picture, PackageVersion version, std::string_view salt) {
  const std::string id = picture.id();
  const Drawing drawing = picture.Draw();
  const int width = picture.wallpaper() ? kWallpaperWidth : kSquareSide;
  const int height = picture.wallpaper() ? kWallpaperHeight : kSquareSide;

  // The server shares the game's memory, and encoding without loss takes 50 MB beside the image. So
  // the images are made one after the other, and each is let go of as soon as it can be.
  std::map<std::string, std::string> files;
  Raster outline = Render(drawing, kSquareSide, kSquareSide, {.color = 0});
  files[id + "_origin"] = version == PackageVersion::PdfOutline
                              ? OutlinePdf(drawing)
                              : EncodeWebP(outline, Fidelity::Exact);

  ShapeMap shapes = MapShapes(drawing, width, height);
  RegionMap map =
      FindRegions(shapes, std::exchange(outline, {}), kMinClearance * width / Drawing::kWidth);
  files["detail.json"] = DetailJson(map.regions, width, height);
  const Raster stencil = Stencil(std::move(map), std::move(shapes.raster));
  files[id + "_region"] = EncodeWebP(stencil, Fidelity::Exact);

  if (picture.colored()) {
    files[id + "_colored"] = EncodeWebP(
        Render(drawing, width, height, {.shaded = true, .lineScale = 0}), Fidelity::Lossy);
  }
  return EncodeZip(files, platform::Md5Hex(id + std::string(salt)));
}

std::string MakeThumbnail(const Picture& picture) {
  const Drawing drawing = picture.Draw();
  Raster raster =
      Render(drawing, kThumbnailSide, int(kThumbnailSide * drawing.height / Drawing::kWidth),
             {.color = picture.colored() ? kThumbnailWash : 0, .lineScale = 1.1, .ink = 0x38323C});
  const int rowsAbove = (raster.height - kThumbnailSide) / 2;
  raster.pixels.erase(raster.pixels.begin(), raster.pixels.begin() + rowsAbove * kThumbnailSide);
  raster.pixels.resize(kThumbnailSide * kThumbnailSide);
  raster.height = kThumbnailSide;
  return EncodePng(raster);
}

}  // namespace tessaly::sample
