/*
 * Loads the game's drawings by folder and keeps each sheet once it is made. A path is split into
 * sheet and sprite name; the first request for a sheet decodes all the files of its folder, and
 * later ones find it in the map.
 */
#include "shell/theme/art.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "platform/codecs/image_codecs.h"
#include "platform/files/files.h"

namespace tessaly::shell::theme {
namespace {

constexpr int kCardSheetSide = 512;

struct LoadedSheets {
  std::map<std::string, SpriteSheet, std::less<>> byName;
};

SpriteSource LoadSource(const std::string& folder, const platform::Path& file) {
  const std::string stem = file.stem();
  const std::size_t mark = stem.find('@');
  // "dot@8" gives the name "dot" and a border of 8 on all four sides. Without a mark the whole
  // stem is the name.
  const float border = mark == std::string::npos ? 0 : std::stof(stem.substr(mark + 1));
  return {stem.substr(0, mark),
          platform::DecodePng(Assets::Read((folder / file.filename()).string())),
          Insets::All(border)};
}

SpriteSheet LoadSheet(std::string_view sheet) {
  const std::string folder = "art/" + std::string(sheet);
  std::vector<SpriteSource> sources;
  for (const std::string& file : Assets::List(folder)) sources.push_back(LoadSource(folder, file));

  SpriteSheetOptions options;
  if (sheet == kCardSheet) options.side = kCardSheetSide;
  return SpriteSheet(sources, options);
}

}  // namespace

const SpriteSheet& GetSheet(std::string_view sheet) {
  auto& sheets = PerRun<LoadedSheets>().byName;
  auto found = sheets.find(sheet);
  // A std::map does not move its entries, so references given out earlier survive this insertion.
  if (found == sheets.end()) found = sheets.emplace(sheet, LoadSheet(sheet)).first;
  return found->second;
}

const Sprite& GetSprite(std::string_view path) {
  const std::size_t slash = path.find('/');
  return GetSheet(path.substr(0, slash)).Get(path.substr(slash + 1));
}

}  // namespace tessaly::shell::theme
