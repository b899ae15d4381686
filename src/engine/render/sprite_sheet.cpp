#include "engine/render/sprite_sheet.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/render/shelf_packer.h"

namespace tessaly::inline engine {
namespace {

constexpr int kMipCount = 4;
/// One texel of the smallest mip level: cells on this grid never share a texel.
constexpr int kGrid = 1 << (kMipCount - 1);
constexpr int kPadding = kGrid / 2;
/// Stays with a level until it is halved, which is as far as bilinear filtering is smooth.
constexpr float kMipBias = -0.55f;
constexpr int kSideStep = 256;

/// Positions count from the sheet's top left, as a bitmap's do.
struct Cell {
  const SpriteSource* source;
  Int2 size;
  Int2 corner;
};

std::vector<Cell> CellsFor(std::span<const SpriteSource> sources) {
  std::vector<Cell> cells;
  for (const SpriteSource& source : sources) {
    if (source.bitmap.empty()) throw std::invalid_argument("Sprite " + source.name + " is empty");
    const Int2 padded = Int2(source.bitmap.width, source.bitmap.height) + 2 * kPadding;
    cells.push_back({&source, (padded + kGrid - 1) / kGrid * kGrid});
  }
  std::ranges::stable_sort(cells, std::greater(), [](const Cell& cell) { return cell.size.y; });
  return cells;
}

/// The height that the cells take, or nothing if they do not fit.
std::optional<int> Pack(std::vector<Cell>& cells, int side) {
  ShelfPacker packer(side);
  for (Cell& cell : cells) {
    const std::optional<Int2> corner = packer.Place(cell.size);
    if (!corner) return std::nullopt;
    cell.corner = *corner;
  }
  return std::max(packer.usedHeight(), kGrid);
}

/// Places the cells and returns the size of the sheet.
Int2 Arrange(std::vector<Cell>& cells, std::optional<int> fixedSide) {
  const int limit = fixedSide.value_or(Texture::MaxSide());
  for (int side = fixedSide.value_or(kSideStep); side <= limit; side += kSideStep) {
    if (const auto height = Pack(cells, side)) return {side, fixedSide.value_or(*height)};
  }
  throw std::length_error(fmt::format("{0} sprites do not fit {1} x {1}", cells.size(), limit));
}

/// The sprite's edge pixels are repeated to the edge of its cell.
void Paint(Bitmap& sheet, const Cell& cell) {
  const Bitmap& sprite = cell.source->bitmap;
  for (int y = 0; y < cell.size.y; ++y) {
    const int row = std::clamp(y - kPadding, 0, sprite.height - 1);
    for (int x = 0; x < cell.size.x; ++x) {
      std::copy_n(sprite.At(std::clamp(x - kPadding, 0, sprite.width - 1), row), Bitmap::kChannels,
                  sheet.At(cell.corner.x + x, cell.corner.y + y));
    }
  }
}

}  // namespace

SpriteSheet::SpriteSheet(std::span<const SpriteSource> sources, const SpriteSheetOptions& options) {
  std::vector<Cell> cells = CellsFor(sources);
  const Int2 size = Arrange(cells, options.side);
  Bitmap sheet(size.x, size.y);
  for (const Cell& cell : cells) Paint(sheet, cell);
  _texture =
      Texture::Create(Texels(std::move(sheet)), {.mipCount = kMipCount, .mipBias = kMipBias});

  for (const Cell& cell : cells) {
    const SpriteSource& source = *cell.source;
    const Vec2 pixels(source.bitmap.width, source.bitmap.height);
    const Vec2 bottomLeft(cell.corner.x + kPadding,
                          size.y - cell.corner.y - kPadding - source.bitmap.height);
    _sprites[source.name] = {_texture, Rect::FromSize(bottomLeft / Vec2(size), pixels / Vec2(size)),
                             pixels / options.pixelsPerUnit, source.border};
  }
}

const Sprite* SpriteSheet::Find(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : &found->second;
}

const Sprite& SpriteSheet::Get(std::string_view name) const {
  if (const Sprite* sprite = Find(name)) return *sprite;
  throw std::out_of_range(fmt::format("There is no sprite named {}", name));
}

}  // namespace tessaly::inline engine
