/*
 * Shapes the text with HarfBuzz and gathers the glyphs' outlines into one path. HarfBuzz calls the
 * functions below for each piece of an outline, and they add points to a shared tracer, whose
 * cursor moves on after each glyph.
 */
#include "sample/drawing/lettering.h"

#include <memory>
#include <stdexcept>

#include <hb.h>

namespace tessaly::sample {
namespace {

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

/// Collects all contours in one path. It returns to the origin after each; those ways there and
/// back enclose nothing, so they do not show when the path is filled.
struct Tracer {
  // Fonts count y upward, so the conjugate flips it. With 1000 units to the em and the cursor at
  // 600, the point (100, 700) becomes (0.7, -0.7).
  void Add(Point point) { path.push_back(std::conj(cursor + point) / unitsPerEm); }

  double unitsPerEm;
  Point cursor;
  Path path{Point()};
};

void AddPoint(hb_draw_funcs_t*, void* tracer, hb_draw_state_t*, float x, float y, void*) {
  static_cast<Tracer*>(tracer)->Add({x, y});
}

void AddCurve(hb_draw_funcs_t*, void* tracer, hb_draw_state_t* state, float controlX,
              float controlY, float x, float y, void*) {
  const Point from(state->current_x, state->current_y), control(controlX, controlY), to(x, y);
  // The curve's start is already in the path as the point before, so sampling begins at a quarter.
  for (const double t : {0.25, 0.5, 0.75, 1.0}) {
    static_cast<Tracer*>(tracer)->Add(Mix(Mix(from, control, t), Mix(control, to, t), t));
  }
}

void EndContour(hb_draw_funcs_t*, void* tracer, hb_draw_state_t*, void*) {
  static_cast<Tracer*>(tracer)->path.emplace_back();
}

}  // namespace

Path Lettering(const std::string& fontFile, std::string_view text) {
  const Handle<hb_blob_t> file(hb_blob_create_from_file_or_fail(fontFile.c_str()), hb_blob_destroy);
  // The check must come before the face is made from the file.
  if (!file) throw std::runtime_error("Cannot read " + fontFile);
  const Handle<hb_face_t> face(hb_face_create(file.get(), 0), hb_face_destroy);
  const Handle<hb_font_t> font(hb_font_create(face.get()), hb_font_destroy);

  const Handle<hb_buffer_t> line(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(line.get(), text.data(), int(text.size()), 0, -1);
  // Direction and script are set by hand, because nothing here has HarfBuzz guess them from the
  // text.
  hb_buffer_set_direction(line.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(line.get(), HB_SCRIPT_LATIN);
  hb_shape(font.get(), line.get(), nullptr, 0);

  const Handle<hb_draw_funcs_t> draw(hb_draw_funcs_create(), hb_draw_funcs_destroy);
  hb_draw_funcs_set_move_to_func(draw.get(), AddPoint, nullptr, nullptr);
  hb_draw_funcs_set_line_to_func(draw.get(), AddPoint, nullptr, nullptr);
  hb_draw_funcs_set_quadratic_to_func(draw.get(), AddCurve, nullptr, nullptr);
  hb_draw_funcs_set_close_path_func(draw.get(), EndContour, nullptr, nullptr);

  Tracer tracer{.unitsPerEm = double(hb_face_get_upem(face.get()))};
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(line.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(line.get(), nullptr);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, this field holds a glyph's index in the font and no longer a character.
    hb_font_get_glyph_shape(font.get(), glyphs[i].codepoint, draw.get(), &tracer);
    // The font keeps its default scale, so advances are in the same units as the outlines.
    tracer.cursor += positions[i].x_advance;
  }
  return tracer.path;
}

}  // namespace tessaly::sample
