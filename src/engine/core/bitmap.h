#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaly::inline engine {

using Bytes = std::vector<std::uint8_t>;

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  Bytes pixels;

  Bitmap() = default;
  /// All clear.
  Bitmap(int width, int height)
      : width(width), height(height), pixels(std::size_t{kChannels} * width * height) {}

  bool empty() const { return pixels.empty(); }

  /// The four bytes of a pixel; `y` counts from the top.
  std::uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
  const std::uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }

  /// Turns the picture upside down.
  void FlipRows();

  bool operator==(const Bitmap&) const = default;

 private:
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * width + x) * kChannels;
  }
};

}  // namespace tessaly::inline engine
