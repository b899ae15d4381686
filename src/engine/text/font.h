#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tessaly::inline engine {

/// One glyph of a shaped line. Lengths are in ems.
struct ShapedGlyph {
  std::uint32_t index = 0;
  bool space = false;
  float advance = 0;
  Vec2 offset{0};
};

/// How a glyph is drawn: a quad in ems from its origin on the baseline, and where the glyph atlas
/// holds it. The quad is larger than the ink by the distance field's margin.
struct GlyphImage {
  Rect quad;  ///< Empty for a glyph without ink.
  Rect uv;
};

/// A typeface from assets/fonts/. Glyphs enter the atlas when they are first asked for. Main thread
/// only.
class Font {
 public:
  static constexpr std::string_view kBold = "Quicksand-Bold";
  static constexpr std::string_view kMedium = "Quicksand-Medium";
  static constexpr std::string_view kIcons = "MaterialIcons-Regular";

  /// The run's font of that file name, without ".ttf". Throws if it cannot be read.
  static Font& Get(std::string_view name);

  explicit Font(std::string_view name);
  ~Font();

  /// In ems: from the top of a line to its baseline, and to its bottom.
  float ascent() const { return _ascent; }
  float lineHeight() const { return _lineHeight; }

  /// One line of UTF-8, with kerning and ligatures.
  std::vector<ShapedGlyph> Shape(std::string_view line) const;

  const GlyphImage& ImageOf(std::uint32_t glyph);

 private:
  struct Face;

  std::unique_ptr<Face> _face;
  float _ascent = 0;
  float _lineHeight = 0;
};

}  // namespace tessaly::inline engine
