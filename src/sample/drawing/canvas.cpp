/*
 * Walks a drawing's tree of marks depth first and paints it through Cairo on pixels or on a PDF
 * page. Pictures and shape maps share one raster routine that lets Cairo write straight into the
 * result's pixel vector, and a shape map differs only in painting numbers for colours. The PDF
 * keeps real clip paths, while on pixels the contents of a shape go through a temporary layer.
 */
#include "sample/drawing/canvas.h"

#include <memory>

#include <cairo-pdf.h>
#include <cairo.h>

namespace tessaly::sample {
namespace {

constexpr Rgb kWhite = 0xFFFFFF;

std::array<double, 3> Channels(Rgb color) {
  // Red is not masked, so a colour may have no bits set above its low 24.
  return {(color >> 16) / 255.0, (color >> 8 & 255) / 255.0, (color & 255) / 255.0};
}

/// Paints a drawing's marks on a Cairo surface, which it takes over and finishes when it goes.
class Painter {
 public:
  Painter(cairo_surface_t* surface, const Drawing& drawing, Point size, const Style& style)
      : _cairo(cairo_create(surface), cairo_destroy), _style(style) {
    _vector = cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_PDF;
    // The context holds its own reference, so the surface now lives exactly as long as the
    // painter.
    cairo_surface_destroy(surface);
    cairo_scale(cr(), size.real() / Drawing::kWidth, size.imag() / drawing.height);
    // The width is in drawing units and scaled when stroking, so ink shrinks with the picture: 2.6
    // units on a raster 500 pixels wide come out 1.3 pixels thick.
    cairo_set_line_width(cr(), drawing.lineWidth * style.lineScale);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
  }

  /// From now on a shape is painted in its number, and its colour is added to the list.
  void NumberShapes(std::vector<Rgb>& colors) {
    _numbered = &colors;
    // Smooth edges would mix numbers: a pixel half in shape 4 and half in shape 8 would read as 6.
    cairo_set_antialias(cr(), CAIRO_ANTIALIAS_NONE);
  }

  void Paint(const std::list<Mark>& marks) {
    for (const Mark& mark : marks) {
      if (mark.kind == Mark::Kind::Shape || mark.kind == Mark::Kind::Paint) Fill(mark);
      // The outline comes after the shape's contents, so no mark inside can cover it.
      if (mark.kind != Mark::Kind::Paint && _style.lineScale > 0) Outline(mark);
    }
  }

 private:
  cairo_t* cr() const { return _cairo.get(); }

  void Fill(const Mark& shape) {
    if (shape.inside.empty()) {
      UseColorOf(shape);
      Follow(shape.path);
      cairo_fill(cr());
      return;
    }
    // On pixels, cutting out a finished layer once is far quicker than clipping each mark in it.
    cairo_save(cr());
    // The pixel clip is only a coarse box that limits the layer's size; the exact edge is cut when
    // the layer is filled back through the path.
    _vector ? Follow(shape.path) : FollowPixelsAround(shape.path);
    cairo_clip(cr());
    if (!_vector) cairo_push_group_with_content(cr(), CAIRO_CONTENT_COLOR);
    UseColorOf(shape);
    cairo_paint(cr());
    Paint(shape.inside);
    if (!_vector) {
      cairo_pop_group_to_source(cr());
      Follow(shape.path);
      cairo_fill(cr());
    }
    cairo_restore(cr());
  }

  void Outline(const Mark& mark) {
    Use(_style.ink);
    Follow(mark.path);
    if (mark.kind != Mark::Kind::Line) cairo_close_path(cr());
    // Filling keeps the path for the stroke that follows, so a patch of ink grows by half a line
    // width all round.
    if (mark.kind == Mark::Kind::Ink) cairo_fill_preserve(cr());
    cairo_stroke(cr());
  }

  /// Skips points that would not show: curves are sampled for the largest size they can have.
  void Follow(const Path& path) {
    constexpr double kFlatness = 0.02;
    Point last = path.front();
    cairo_move_to(cr(), last.real(), last.imag());
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (i + 1 < path.size()) {
        // The cross product divided by the chord's length is how far the point lies from the
        // straight way to its successor; both sides are squared to spare the root. From (0, 0) to
        // (10, 0), a point at (5, 0.01) gives 0.01 < 0.04 and is skipped, one at (5, 0.03) gives
        // 0.09 and stays. The path's first and last points are always kept.
        const Point chord = path[i + 1] - last;
        const double swerve = ((path[i] - last) * std::conj(chord)).imag();
        if (swerve * swerve < kFlatness * kFlatness * std::norm(chord)) continue;
      }
      last = path[i];
      cairo_line_to(cr(), last.real(), last.imag());
    }
  }

  // Whole pixels give the clip straight, hard edges, and the margin keeps the shape's soft edge
  // inside. At half scale a left edge at 104.4 is pixel 52.2, less 2 is 50.2, which rounds to 50
  // and goes back as 100.
  void FollowPixelsAround(const Path& path) {
    cairo_matrix_t scale;
    cairo_get_matrix(cr(), &scale);
    const auto snap = [&](Point p, double margin) {
      return Point(std::round(p.real() * scale.xx + margin) / scale.xx,
                   std::round(p.imag() * scale.yy + margin) / scale.yy);
    };
    const Bounds bounds = BoundsOf(path);
    Follow(Box(snap(bounds.min, -2), snap(bounds.max, 2)));
  }

  void UseColorOf(const Mark& shape) {
    if (_numbered) {
      // The number is the list's length before the colour is added, so it is also the index of
      // that colour.
      Use(Rgb(_numbered->size()));
      _numbered->push_back(shape.color);
    } else if (_style.shaded && shape.kind == Mark::Kind::Shape) {
      UseShading(shape);
    } else {
      Use(Blend(kWhite, shape.color, _style.color));
    }
  }

  void UseShading(const Mark& shape) {
    cairo_pattern_t* shading = cairo_pattern_create_linear(
        shape.lit.real(), shape.lit.imag(), shape.shaded.real(), shape.shaded.imag());
    const auto stop = [&](double offset, Rgb color) {
      const auto [red, green, blue] = Channels(Blend(kWhite, color, _style.color));
      cairo_pattern_add_color_stop_rgb(shading, offset, red, green, blue);
    };
    stop(0, Blend(shape.color, 0xFFFBE8, 0.42));
    stop(0.45, shape.color);
    stop(1, Darken(shape.color, 0.22));
    cairo_set_source(cr(), shading);
    // The context keeps its own reference to the pattern, so only ours is dropped here.
    cairo_pattern_destroy(shading);
  }

  void Use(Rgb color) {
    const auto [red, green, blue] = Channels(color);
    cairo_set_source_rgb(cr(), red, green, blue);
  }

  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _cairo;
  Style _style;
  bool _vector = false;
  std::vector<Rgb>* _numbered = nullptr;
};

Raster Rasterise(const Drawing& drawing, int width, int height, const Style& style,
                 std::vector<Rgb>* numberedColors) {
  Raster raster{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
  Painter painter(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, 4 * width),
      drawing, Point(width, height), style);
  if (numberedColors) painter.NumberShapes(*numberedColors);
  painter.Paint(drawing.marks);
  return raster;
}

}  // namespace

Raster Render(const Drawing& drawing, int width, int height, const Style& style) {
  return Rasterise(drawing, width, height, style, nullptr);
}

ShapeMap MapShapes(const Drawing& drawing, int width, int height) {
  ShapeMap map;
  map.raster = Rasterise(drawing, width, height, {.lineScale = 0}, &map.colors);
  return map;
}

std::string OutlinePdf(const Drawing& drawing) {
  std::string pdf;
  const auto append = [](void* text, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
  };
  // The painter is a temporary so that it dies at the end of this statement: that finishes the
  // surface, and Cairo writes the rest of the file into the string before it is returned. With
  // colour 0 the shapes are filled white, so they still hide the lines of those beneath.
  Painter(cairo_pdf_surface_create_for_stream(append, &pdf, Drawing::kWidth, drawing.height),
          drawing, {Drawing::kWidth, drawing.height}, {.color = 0})
      .Paint(drawing.marks);
  return pdf;
}

}  // namespace tessaly::sample
