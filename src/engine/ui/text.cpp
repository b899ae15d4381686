/*
 * Draws and measures text through one layout, made from the text and style when first asked for,
 * then shared by Populate and the preferred sizes until Restyle drops it.
 */
#include "engine/ui/text.h"

namespace tessaly::inline engine {

Text::Text(Node& node, std::string text, float fontSize, Color color, std::string_view font)
    : Graphic(node, color),
      _text(std::move(text)),
      _style{.font = &Font::Get(font), .size = fontSize} {}

float Text::preferredWidth() const { return layout().Measure(kInfinity).x; }

float Text::preferredHeight() const { return layout().Measure(node().size().x).y; }

void Text::Populate(std::vector<Vertex>& vertices) {
  layout().AppendQuads(vertices, node().rect(), color());
}

const TextLayout& Text::layout() const {
  if (!_layout) _layout.emplace(_text, _style);
  return *_layout;
}

}  // namespace tessaly::inline engine
