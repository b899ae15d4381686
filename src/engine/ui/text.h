#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace tessaly::inline engine {

/// A label, or with Font::kIcons an icon by its name ("favorite"). It is sharp at any scale. Every
/// visible glyph is one quad; spaces have none. By default it is centred and not wrapped, and what
/// does not fit runs over the node's edges.
class Text : public Graphic {
 public:
  explicit Text(Node& node, std::string text = {}, float fontSize = 28, Color color = {0, 0, 0, 1},
                std::string_view font = Font::kBold);

  /// UTF-8; "\n" starts a new line.
  const std::string& text() const { return _text; }
  void SetText(const std::string& text) { Restyle(_text, text); }

  Font& font() const { return *_style.font; }
  void SetFont(std::string_view name) { Restyle(_style.font, &Font::Get(name)); }

  /// The em, in design units.
  float fontSize() const { return _style.size; }
  void SetFontSize(float size) { Restyle(_style.size, size); }

  /// Where in the rectangle the text sits: an Anchor constant.
  Vec2 alignment() const { return _style.alignment; }
  void SetAlignment(Vec2 anchor) { Restyle(_style.alignment, anchor); }

  /// Breaks lines at the node's width: at spaces, and within a word only if it is too long alone.
  void SetWrap(bool wrap) { Restyle(_style.wrap, wrap); }

  /// A multiple of the font's own line height.
  void SetLineSpacing(float spacing) { Restyle(_style.lineSpacing, spacing); }

  /// Lets the size drop as far as `minSize` to make the text fit the node. Absent turns that off.
  void SetShrinkToFit(std::optional<float> minSize) { Restyle(_style.minSize, minSize); }

  /// At the full font size: the width without wrapping, and the height at the node's width.
  float preferredWidth() const;
  float preferredHeight() const;

 protected:
  void Populate(std::vector<Vertex>& vertices) override;

 private:
  template <class T>
  void Restyle(T& property, const T& value) {
    if (Change(property, value)) _layout.reset();
  }

  const TextLayout& layout() const;

  std::string _text;
  TextStyle _style;
  /// Kept apart from the vertices, so that a fade does not shape the text in every frame.
  mutable std::optional<TextLayout> _layout;
};

}  // namespace tessaly::inline engine
