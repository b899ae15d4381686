#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace tessaly::inline engine {

/// One corner of a UI triangle. The scene is flat, so `pos.z` is free to say what `uv` points
/// into: the graphic's texture, or the glyph atlas. Code that copies vertices keeps `pos.z`, and
/// leaves the `uv` of glyphs alone; text then works in any mesh, beside any images.
struct Vertex {
  static constexpr float kImage = 0;
  static constexpr float kGlyph = 1;
  static constexpr float kPlain = -1;  ///< The colour alone, whatever the texture.

  /// Floats per attribute, as Mesh takes them.
  static constexpr std::array<int, 3> kLayout{3, 4, 2};

  Vec3 pos;
  Color color;  ///< Not premultiplied.
  Vec2 uv;      ///< (0, 0) is the bottom left of the image.

  bool isGlyph() const { return pos.z == kGlyph; }

  /// A copy with x and y taken through `matrix`.
  Vertex Transformed(const Affine& matrix) const;
};

/// Appends six vertices: bottom left, top left, top right, top right, bottom right, bottom left.
void AppendQuad(std::vector<Vertex>& vertices, const Rect& rect, const Rect& uv, Color color,
                float kind = Vertex::kImage);

/// The same for any four corners, given clockwise from the bottom left.
void AppendQuad(std::vector<Vertex>& vertices, const std::array<Vertex, 4>& corners);

}  // namespace tessaly::inline engine
