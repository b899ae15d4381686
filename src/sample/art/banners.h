#pragma once

#include <span>
#include <string_view>

#include "sample/drawing/drawing.h"

namespace tessaly::sample {

struct Scene;

/// One slide of the library's carousel.
struct Banner {
  Drawing Draw() const;

  std::string_view name;
  int linkType;
  std::string_view link;
  std::string_view title[2];
  std::string_view subtitle;
  std::string_view button;
  Rgb ground;
  void (*art)(Scene& scene, const Pen& pen);
};

/// One of each link type, in the carousel's order.
std::span<const Banner> Banners();

}  // namespace tessaly::sample
