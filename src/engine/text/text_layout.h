#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/vertex.h"
#include "engine/text/font.h"

namespace tessaly::inline engine {

struct TextStyle {
  Font* font = nullptr;
  float size = 0;
  Vec2 alignment{0.5f};
  bool wrap = false;
  float lineSpacing = 1;
  std::optional<float> minSize;  ///< Present: shrink to fit, but no further than this.
};

/// A text shaped once, which can then be measured for, and set into, any rectangle.
class TextLayout {
 public:
  TextLayout(std::string_view text, const TextStyle& style);

  /// The room that it takes at the full font size, wrapped at `width` if the style wraps.
  Vec2 Measure(float width) const { return Extent(BreakLines(width / _style.size)) * _style.size; }

  void AppendQuads(std::vector<Vertex>& vertices, const Rect& box, Color color) const;

 private:
  using Line = std::span<const ShapedGlyph>;

  /// These two work in ems.
  std::vector<Line> BreakLines(float width) const;
  Vec2 Extent(const std::vector<Line>& lines) const;

  float SizeThatFits(Vec2 room) const;

  TextStyle _style;
  std::vector<std::vector<ShapedGlyph>> _paragraphs;
};

}  // namespace tessaly::inline engine
