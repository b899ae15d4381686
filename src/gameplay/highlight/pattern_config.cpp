/*
 * Turns a recipe into one square tile that repeats seamlessly. The tile is cleared to the
 * background, then the shape's sprite is stamped in the other colour at each place of the style's
 * arrangement, and the mips are made last from the finished picture. Colours come as text and are
 * parsed here, with a fallback for each.
 */
#include "gameplay/highlight/pattern_config.h"

#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "engine/render/render_texture.h"
#include "shell/theme/art.h"

namespace tessaly::gameplay {
namespace {

constexpr int kRenderSize = 128;
constexpr int kShapeCount = 8;

/// Where the shapes of a tile go. What is cut off at one edge comes back at the opposite one.
struct Arrangement {
  // A shape's side in pixels of the tile, at size 100.
  float baseSize;
  int rows, columns;
  Int2 (*corner)(int row, int column);
};

constexpr Arrangement kChequered{
    32, 4, 4, [](int row, int column) {
      // Odd rows move right by one cell of 32: row 0 has shapes at x = 0 and 64, row 1 at 32 and
      // 96.
      return Int2(kRenderSize / 4 * (row % 2) + kRenderSize * column / 2, kRenderSize * row / 4);
    }};
constexpr Arrangement kGrid{42.6f, 3, 3, [](int row, int column) {
                              // Multiplying before dividing keeps the rounding small: the places
                              // are 0, 42 and 85, where 128 / 3 * 2 would give 84.
                              return Int2(kRenderSize * column / 3, kRenderSize * row / 3);
                            }};
constexpr Arrangement kStaggered{
    60, 3, 4, [](int row, int column) {
      // Rows 0 and 2 need the same shift, as they are halves of one row: at y = -30 and 98, a
      // shape of 60 shows its lower 30 pixels at the top of the tile and its upper 30 at the
      // bottom. Row 1 is cut in the same way at the left and right edges.
      const int shift = row == 1 ? 0 : kRenderSize / 4;
      return Int2(kRenderSize * column / 2 + shift, kRenderSize * row / 2) - 30;
    }};

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},  {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"gray", 0x808080},   {"fuchsia", 0xFF00FF}, {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00},   {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},   {"olive", 0x808000},  {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
};

std::optional<Color> ParseHexColor(std::string_view hex) {
  std::string digits;
  // Short forms have every digit doubled, so "f80" becomes "ff8800". Six digits then get an opaque
  // alpha.
  for (const char digit : hex) digits.append(hex.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";

  std::uint32_t rgba = 0;
  const char* end = digits.data() + digits.size();
  // `from_chars` stops at the first character that is not a hex digit, so a stray one leaves `ptr`
  // short of the end and the text is refused. So is any other length.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
  return Color::FromRgb(rgba >> 8).WithAlpha((rgba & 0xFF) / 255.0f);
}

std::optional<Color> ParseHtmlColor(std::string text) {
  if (text.starts_with('#')) return ParseHexColor(std::string_view(text).substr(1));
  // The cast matters, because `tolower` is undefined for negative values, which a plain `char` can
  // hold.
  for (char& letter : text) letter = std::tolower(static_cast<unsigned char>(letter));
  for (const auto& [name, rgb] : kColorNames) {
    if (text == name) return Color::FromRgb(rgb);
  }
  return {};
}

void DrawShapes(RenderTexture& tile, const PatternConfig& config) {
  const Sprite& shape = theme::GetSprite(fmt::format("highlight/style{}", config.style));
  const Color color = ParseHtmlColor(config.color).value_or(theme::kInkSoft);
  const Arrangement& layout = config.style == 1   ? kChequered
                              : config.style == 2 ? kGrid
                                                  : kStaggered;
  const Vec2 size(layout.baseSize * config.size / 100);
  const Material material;

  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      const Rect place = Rect::FromSize(layout.corner(row, column), size);
      tile.Draw(shape.texture, place, material, shape.uv, color);
    }
  }
}

}  // namespace

TexturePtr DrawPattern(const PatternConfig& config) {
  const RenderTexturePtr tile = RenderTexture::Create(kRenderSize, kRenderSize,
                                                      {.filter = FilterMode::Trilinear,
                                                       .wrap = WrapMode::Repeat,
                                                       .mipCount = TextureOptions::kAllMips});
  tile->Clear(ParseHtmlColor(config.background).value_or(theme::kWhite));
  // Any other style has no shape to look up and leaves a plain tile of the background colour.
  if (config.style >= 1 && config.style <= kShapeCount) DrawShapes(*tile, config);
  tile->GenerateMips();
  return tile;
}

}  // namespace tessaly::gameplay
