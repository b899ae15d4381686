/*
 * Shapes the digits and the percent sign once and asks the font for each glyph's image before text
 * needs it.
 */
#include "images/atlas/atlas_font_builder.h"

#include <utility>

namespace tessaly::images {

const std::string& AtlasFontBuilder::atlasFont() {
  if (!std::exchange(_built, true)) {
    Font& font = Font::Get(_uvAccessor);
    for (const ShapedGlyph& glyph : font.Shape("0123456789%")) font.ImageOf(glyph.index);
  }
  return _uvAccessor;
}

}  // namespace tessaly::images
