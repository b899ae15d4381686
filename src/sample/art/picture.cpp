/*
 * Turns an id such as "flowers-7" into a picture and draws it. A picture holds just a row of the
 * family table and a number; its name, format, line width and seed are worked out from those two.
 * The row's place feeds both the seed and the choice of shaded pictures, so moving a row changes
 * existing ids' drawings.
 */
#include "sample/art/picture.h"

#include <charconv>

#include "sample/art/families.h"

namespace tessaly::sample {
namespace {

struct Family {
  std::string_view name;
  void (*draw)(Scene&);
  double lineWidth = 2.6;
  bool varied = true;  ///< Some of its pictures are wallpapers, and some are shaded.
  int first = 1;
  int last = 999'999;
};

constexpr Family kFamilies[] = {
    {"starter", DrawStarter, 3.6, false, 1, 1},
    {"mosaic", DrawMosaic, 1.4, false, 100, 9'500},
    {"mandala", DrawMandala, 2.3},
    {"flowers", DrawFlowers},
    {"animal", DrawAnimal},
    {"landscape", DrawLandscape},
    {"butterfly", DrawButterfly},
    {"sea", DrawSeaLife},
    {"glass", DrawStainedGlass, 3.4},
    {"balloons", DrawBalloons},
    {"tiles", DrawTiles},
    {"still", DrawStillLife},
};

constexpr double kWallpaperAspect = 2180.0 / 1080;

}  // namespace

std::optional<Picture> Picture::Find(std::string_view id) {
  int number = 0;
  // Without a dash, `find` gives npos and adding 1 wraps to 0, so the whole id is parsed. Text
  // that isn't a number leaves 0, below every family's first.
  const std::string_view digits = id.substr(id.find('-') + 1);
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  for (int index = 0; const Family& family : kFamilies) {
    const Picture picture(index++, number);
    // Comparing the rebuilt id rejects near misses: "sea-07" parses as 7 but gives back "sea-7".
    if (number >= family.first && number <= family.last && picture.id() == id) return picture;
  }
  return std::nullopt;
}

std::string Picture::id() const { return std::string(family()) + '-' + std::to_string(_number); }

std::string_view Picture::family() const { return kFamilies[_family].name; }

bool Picture::wallpaper() const { return kFamilies[_family].varied && _number % 11 == 5; }

bool Picture::colored() const { return kFamilies[_family].varied && (_number + _family) % 5 < 2; }

Drawing Picture::Draw() const {
  const Family& family = kFamilies[_family];
  Drawing drawing{.height = Drawing::kWidth * (wallpaper() ? kWallpaperAspect : 1),
                  .lineWidth = family.lineWidth * (wallpaper() ? 1.15 : 1)};
  // The factor 100 exceeds the number of rows, so no two pictures share a seed.
  Scene scene(drawing, _number, std::uint64_t(_number) * 100 + _family);
  family.draw(scene);
  return drawing;
}

}  // namespace tessaly::sample
