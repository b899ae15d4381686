/*
 * Breaks shaped paragraphs into lines and sets them as glyph quads in a box. The constructor
 * shapes the text once; BreakLines, Extent and SizeThatFits then work in ems, so trying another
 * font size only means dividing the room by it. AppendQuads settles the size, breaks the lines for
 * it and walks a pen over them. Lines are spans into the stored paragraphs and last no longer than
 * these.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

namespace tessaly::inline engine {
namespace {

/// In ems. A text must fit a box that was sized by measuring it, rounding errors and all.
constexpr float kSlack = 0.001f;
constexpr int kShrinkSteps = 8;

using Glyphs = std::span<const ShapedGlyph>;

float WidthOf(Glyphs line) {
  float width = 0;
  for (const ShapedGlyph& glyph : line) width += glyph.advance;
  return width;
}

/// How many glyphs the next line takes, with the spaces that end it: at least one, if any are left.
std::size_t LengthOfLine(Glyphs rest, float width) {
  std::size_t afterLastSpace = 0;
  float pen = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    pen += rest[i].advance;
    // A space never overflows; the glyph after it may. With advances of 1 and a width of 2, "ab
    // cd" breaks at c and takes three glyphs, while "abcd" has no space and is cut after two.
    if (rest[i].space) {
      afterLastSpace = i + 1;
    } else if (pen > width + kSlack && i > 0) {
      return afterLastSpace > 0 ? afterLastSpace : i;
    }
  }
  return rest.size();
}

Glyphs WithoutTrailingSpaces(Glyphs line) {
  while (!line.empty() && line.back().space) line = line.first(line.size() - 1);
  return line;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : _style(style) {
  // Including the size itself gives an empty text, or one that ends in a newline, a last empty
  // paragraph. So there is always a line, and Extent can subtract one from the count.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    _paragraphs.push_back(style.font->Shape(text.substr(start, end - start)));
    start = end + 1;
  }
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width) const {
  std::vector<Line> lines;
  for (Line rest : _paragraphs) {
    do {
      const std::size_t length = _style.wrap ? LengthOfLine(rest, width) : rest.size();
      lines.push_back(length < rest.size() ? WithoutTrailingSpaces(rest.first(length)) : rest);
      rest = rest.subspan(length);
    } while (!rest.empty());
  }
  return lines;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) const {
  float width = 0;
  for (const Line line : lines) width = std::max(width, WidthOf(line));
  const auto furtherLines = static_cast<float>(lines.size() - 1);
  return {width, _style.font->lineHeight() * (1 + furtherLines * _style.lineSpacing)};
}

float TextLayout::SizeThatFits(Vec2 room) const {
  const auto fits = [&](float size) {
    const Vec2 excess = Extent(BreakLines(room.x / size)) - room / size;
    return excess.x <= kSlack && excess.y <= kSlack;
  };
  if (!_style.minSize || fits(_style.size)) return _style.size;

  float small = std::min(*_style.minSize, _style.size);
  float large = _style.size;
  // Eight halvings narrow the range to 1/256 of itself. The result is either a size that fitted or
  // the lower bound, which is not tested.
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

void TextLayout::AppendQuads(std::vector<Vertex>& vertices, const Rect& box, Color color) const {
  Font& font = *_style.font;
  const float size = SizeThatFits(box.size());
  const std::vector<Line> lines = BreakLines(box.width() / size);
  const float spareHeight = box.height() - Extent(lines).y * size;

  // y grows upwards, so the pen starts from the top: in a box from 0 to 100 with text 40 high,
  // alignment 0.5 puts the text's top at 70.
  Vec2 pen(0, box.max.y - spareHeight * (1 - _style.alignment.y) - font.ascent() * size);
  for (const Line line : lines) {
    pen.x = box.min.x + (box.width() - WidthOf(line) * size) * _style.alignment.x;
    for (const ShapedGlyph& glyph : line) {
      const GlyphImage& image = font.ImageOf(glyph.index);
      if (!image.quad.empty()) {
        const Vec2 corner = pen + (glyph.offset + image.quad.min) * size;
        AppendQuad(vertices, Rect::FromSize(corner, image.quad.size() * size), image.uv, color,
                   Vertex::kGlyph);
      }
      pen.x += glyph.advance * size;
    }
    pen.y -= font.lineHeight() * _style.lineSpacing * size;
  }
}

}  // namespace tessaly::inline engine
