#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sample/drawing/drawing.h"

namespace tessaly::sample {

/// Opaque pixels, 0xFFRRGGBB, top row first.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// How a drawing is put on pixels.
struct Style {
  double color = 1;      ///< From 0, white paper, to 1, the shapes' full colours.
  bool shaded = false;   ///< Each shape runs from lighter to darker.
  double lineScale = 1;  ///< Times the drawing's line width; 0 leaves out all ink.
  Rgb ink = 0x000000;
};

/// The drawing, stretched to fill that size.
Raster Render(const Drawing& drawing, int width, int height, const Style& style);

/// Which shape shows at each pixel, with hard edges and no ink.
struct ShapeMap {
  Raster raster;            ///< The low 24 bits of a pixel are its shape's number.
  std::vector<Rgb> colors;  ///< By shape number.
};
ShapeMap MapShapes(const Drawing& drawing, int width, int height);

/// The drawing's black lines as a PDF of one page.
std::string OutlinePdf(const Drawing& drawing);

}  // namespace tessaly::sample
