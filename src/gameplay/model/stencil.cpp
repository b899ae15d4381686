/*
 * Converts between stencil pixels and region indices, and makes a drawing copy whose gaps are
 * filled from the regions beside them. WithGapsClosed lists the gaps once, and each round of
 * growth shortens that list.
 */
#include "gameplay/model/stencil.h"

#include <algorithm>
#include <vector>

namespace tessaly::gameplay {
namespace {

/// Enough to reach the middle of a line, and within the margin of a region's quad.
constexpr int kGrowthPixels = 3;

constexpr Int2 kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

/// Gives each gap that touches a region to that region, and takes it off the list.
void GrowByOnePixel(Bitmap& pixels, std::vector<Int2>& gaps, int firstIndex) {
  // Writes wait until the scan is over. Otherwise a gap just filled would pass its region on in
  // the same round, and growth would exceed one pixel.
  std::vector<std::pair<std::uint8_t*, const std::uint8_t*>> grown;
  std::erase_if(gaps, [&](Int2 gap) {
    for (const Int2& step : kNeighbours) {
      // At an edge the clamp leads back to the gap itself, which is then skipped as no region.
      const std::uint8_t* neighbour = pixels.At(std::clamp(gap.x + step.x, 0, pixels.width - 1),
                                                std::clamp(gap.y + step.y, 0, pixels.height - 1));
      if (Stencil::KeyOf(neighbour) < firstIndex) continue;
      grown.emplace_back(pixels.At(gap.x, gap.y), neighbour);
      return true;
    }
    return false;
  });
  for (const auto [gap, neighbour] : grown) std::copy_n(neighbour, Bitmap::kChannels, gap);
}

}  // namespace

int Stencil::KeyOf(Color color) {
  // Index 300 is stored as green 1 and blue 44, and 1 * 256 + 44 gives it back.
  return color.a == 0 ? kNoRegion : RoundToInt(color.g * 255) << 8 | RoundToInt(color.b * 255);
}

Color Stencil::GetStencilColor(int x, int y) const {
  if (x < 0 || x >= _pixels.width || y < 0 || y >= _pixels.height) return {0, 0, 0, 0};
  // Rows are stored from the top: in an image 100 high, y 0 reads row 99.
  const std::uint8_t* pixel = _pixels.At(x, _pixels.height - 1 - y);
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

std::optional<Bitmap> Stencil::WithGapsClosed(int firstIndex) const {
  std::vector<Int2> gaps;
  for (int y = 0; y < _pixels.height; ++y) {
    const std::uint8_t* pixel = _pixels.At(0, y);
    for (int x = 0; x < _pixels.width; ++x, pixel += Bitmap::kChannels) {
      if (KeyOf(pixel) < firstIndex) gaps.emplace_back(x, y);
    }
  }
  if (gaps.empty()) return std::nullopt;

  Bitmap closed = _pixels;
  // Three rounds close a gap six pixels wide between two regions, three from each side.
  for (int round = 0; round < kGrowthPixels; ++round) GrowByOnePixel(closed, gaps, firstIndex);
  return closed;
}

}  // namespace tessaly::gameplay
