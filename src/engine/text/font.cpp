/*
 * Turns a font file into what text drawing needs: shaped lines of glyph indices, and for an index
 * its quad and atlas rectangle. Get builds a font on the first request for its name and returns
 * the same one afterwards. Shape yields indices that ImageOf takes, making a distance field the
 * first time it sees one and answering from a map after that. Lengths leave here in ems, so one
 * field serves text of different sizes.
 */
#include "engine/text/font.h"

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/text/distance_field.h"
#include "engine/text/glyph_atlas.h"

namespace tessaly::inline engine {
namespace {

struct FontCache {
  // Map nodes stay put, so a reference from Get survives the loading of further fonts.
  std::map<std::string, Font, std::less<>> fonts;
};

template <auto kFree>
struct Freer {
  void operator()(auto* object) const { kFree(object); }
};

/// Owns a C library's object, which `kFree` releases.
template <class T, auto kFree>
using Handle = std::unique_ptr<T, Freer<kFree>>;

/// Receives an outline from FreeType, in font units, and scales it to texels.
struct OutlineReader {
  Outline outline;
  float scale = 1;

  static Outline Read(FT_Outline& source, float scale) {
    using Point = const FT_Vector*;
    static constexpr FT_Outline_Funcs kCallbacks{
        .move_to = [](Point to, void* self) { return Forward(self, &Outline::MoveTo, to); },
        .line_to = [](Point to, void* self) { return Forward(self, &Outline::LineTo, to); },
        .conic_to = [](Point control, Point to,
                       void* self) { return Forward(self, &Outline::QuadraticTo, control, to); },
        .cubic_to = [](Point first, Point second, Point to,
                       void* self) { return Forward(self, &Outline::CubicTo, first, second, to); }};
    OutlineReader reader{.scale = scale};
    if (FT_Outline_Decompose(&source, &kCallbacks, &reader) != 0) return {};
    return std::move(reader.outline);
  }

  template <class Step, class... Points>
  static int Forward(void* self, Step step, Points... points) {
    auto& reader = *static_cast<OutlineReader*>(self);
    (reader.outline.*step)(Vec2(points->x, points->y) * reader.scale...);
    // Zero tells FreeType to go on; another value would stop the decomposition, and Read would
    // return an empty outline.
    return 0;
  }
};

GlyphImage AddToAtlas(FT_Face face, std::uint32_t glyph) {
  constexpr float kTexelsPerEm = GlyphAtlas::kTexelsPerEm;
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
  const Outline outline = OutlineReader::Read(
      face->glyph->outline, kTexelsPerEm / static_cast<float>(face->units_per_EM));
  if (outline.edges().empty()) return {};

  const DistanceField field(outline, GlyphAtlas::kMargin);
  const std::optional<Rect> uv = GlyphAtlas::Get().Add(field);
  if (!uv) {
    Log::Error("The glyph atlas is full: glyph {} of {} is left out", glyph, face->family_name);
    return {};
  }
  // The quad joins the centres of the corner texels, as the uv rectangle does. An origin of -6 and
  // a size of 40 give a start of -5.5 / 64 em and a length of 39 / 64 em.
  return {Rect::FromSize((Vec2(field.origin) + 0.5f) / kTexelsPerEm,
                         Vec2(field.size - 1) / kTexelsPerEm),
          *uv};
}

}  // namespace

/// FreeType reads the outlines and HarfBuzz shapes, both from the same bytes.
struct Font::Face {
  // Members die from the last to the first: both readers before the bytes they point into, and the
  // face before its library, which would otherwise free it first.
  Bytes file;
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  Handle<FT_FaceRec_, FT_Done_Face> outlines;
  Handle<hb_font_t, hb_font_destroy> shaper;
  float emsPerUnit = 0;
  std::unordered_map<std::uint32_t, GlyphImage> images;
};

// A constructor that throws leaves no entry, so the next call tries again.
Font& Font::Get(std::string_view name) {
  return PerRun<FontCache>().fonts.try_emplace(std::string(name), name).first->second;
}

Font::Font(std::string_view name) : _face(std::make_unique<Face>()) {
  const Bytes& file = _face->file = Assets::Read(fmt::format("fonts/{}.ttf", name));

  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  if (FT_Init_FreeType(&library) == 0) {
    _face->library.reset(library);
    FT_New_Memory_Face(library, file.data(), std::ssize(file), 0, &outlines);
    _face->outlines.reset(outlines);
  }
  // Covers a failed start of FreeType and a failed load too, since both leave the pointer null.
  if (!outlines || !FT_IS_SCALABLE(outlines)) {
    throw std::runtime_error(fmt::format("The font {} cannot be read", name));
  }

  const Handle<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(reinterpret_cast<const char*>(file.data()), file.size(),
                     HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  // The font keeps its own references to face and blob, so the local handles can let go. Its
  // default scale is the units per em, which is why Shape multiplies by emsPerUnit.
  _face->shaper.reset(hb_font_create(tables.get()));

  _face->emsPerUnit = 1 / static_cast<float>(outlines->units_per_EM);
  _ascent = static_cast<float>(outlines->ascender) * _face->emsPerUnit;
  // A descender below the baseline is negative, so subtracting adds: 1000 up and -250 down at 1000
  // units per em give 1.25.
  _lineHeight = _ascent - static_cast<float>(outlines->descender) * _face->emsPerUnit;
}

// Defined here because unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view line) const {
  if (line.empty()) return {};
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_face->shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index, and cluster a byte offset into the line.
    glyphs[i] = {.index = infos[i].codepoint,
                 .space = line[infos[i].cluster] == ' ',
                 .advance = static_cast<float>(positions[i].x_advance) * _face->emsPerUnit,
                 .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * _face->emsPerUnit};
  }
  return glyphs;
}

const GlyphImage& Font::ImageOf(std::uint32_t glyph) {
  const auto [entry, isNew] = _face->images.try_emplace(glyph);
  // Failures are stored as empty images too, so they are not tried again.
  if (isNew) entry->second = AddToAtlas(_face->outlines.get(), glyph);
  return entry->second;
}

}  // namespace tessaly::inline engine
