/*
 * Moves triangles into pixel space, gathers them and submits them in batches. Add passes its
 * triangles through Prepare, which transforms, fades and clips them into `_staged` and sums up
 * what they need; CanJoin then decides whether the waiting batch must be flushed first. Begin
 * comes before any drawing, and Flush must follow the last Add, or what still waits is not drawn.
 * `_texture` and `_material` are borrowed pointers that Flush reads again.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <string>

#include "engine/render/gl/draw_call.h"
#include "engine/render/gl/gpu.h"

namespace tessaly::inline engine {
namespace {

/// What a pixel costs a software driver, relative to blending it.
constexpr float kImageCost = 2;
constexpr float kGlyphCost = 3;
/// One more draw is worth it when it saves as much as blending this share of the target.
constexpr float kDrawCost = 0.75f;

using Triangle = std::array<Vertex, 3>;

Rect BoundsOf(const Triangle& t) {
  const auto [left, right] = std::minmax({t[0].pos.x, t[1].pos.x, t[2].pos.x});
  const auto [bottom, top] = std::minmax({t[0].pos.y, t[1].pos.y, t[2].pos.y});
  return {{left, bottom}, {right, top}};
}

float AreaOf(std::span<const Vertex> triangle) {
  const Vec3 a = triangle[1].pos - triangle[0].pos;
  const Vec3 b = triangle[2].pos - triangle[0].pos;
  return std::abs(a.x * b.y - a.y * b.x) / 2;
}

/// A triangle with parts cut off it.
class Polygon {
 public:
  explicit Polygon(const Triangle& triangle) : _count(triangle.size()) {
    std::ranges::copy(triangle, _corners.begin());
  }

  /// Keeps what lies above (`side` 1) or below (-1) `limit` on an axis.
  void Cut(int axis, float limit, float side) {
    // Corners are read from a copy, since Add overwrites `_corners` from the start.
    const Polygon whole = *this;
    _count = 0;
    for (std::size_t i = 0; i < whole._count; ++i) {
      const Vertex& from = whole._corners[i];
      const Vertex& to = whole._corners[(i + 1) % whole._count];
      const bool fromKept = (from.pos[axis] - limit) * side >= 0;
      const bool toKept = (to.pos[axis] - limit) * side >= 0;
      if (fromKept) Add(from);
      // Always measured from the kept end, so that neighbours agree and leave no crack.
      if (fromKept && !toKept) Add(Crossing(from, to, axis, limit));
      if (toKept && !fromKept) Add(Crossing(to, from, axis, limit));
    }
  }

  void AppendTo(std::vector<Vertex>& triangles) const {
    // A fan from the first corner covers the polygon, because cutting a triangle leaves it convex.
    // Five corners give three triangles; fewer than three give none.
    for (std::size_t i = 2; i < _count; ++i) {
      triangles.insert(triangles.end(), {_corners[0], _corners[i - 1], _corners[i]});
    }
  }

 private:
  static Vertex Crossing(const Vertex& from, const Vertex& to, int axis, float limit) {
    // Never divides by zero: one end is kept and the other is not, so they differ on this axis.
    const float t = (limit - from.pos[axis]) / (to.pos[axis] - from.pos[axis]);
    Vertex crossing{from.pos + (to.pos - from.pos) * t, Lerp(from.color, to.color, t),
                    from.uv + (to.uv - from.uv) * t};
    crossing.pos[axis] = limit;
    return crossing;
  }

  void Add(const Vertex& corner) {
    if (_count < _corners.size()) _corners[_count++] = corner;
  }

  std::array<Vertex, 7> _corners;  // Each of four cuts adds at most one.
  std::size_t _count;
};

void AppendClipped(std::vector<Vertex>& triangles, const Triangle& triangle, const Rect& clip) {
  const Rect bounds = BoundsOf(triangle);
  const Rect visible = bounds.Intersection(clip);
  if (visible.empty()) return;
  if (visible == bounds) {
    triangles.insert(triangles.end(), triangle.begin(), triangle.end());
    return;
  }
  Polygon polygon(triangle);
  for (const int axis : {0, 1}) {
    polygon.Cut(axis, clip.min[axis], 1);
    polygon.Cut(axis, clip.max[axis], -1);
  }
  polygon.AppendTo(triangles);
}

}  // namespace

Batcher::Needs Batcher::Needs::operator+(const Needs& other) const {
  return {images || other.images, glyphs || other.glyphs, plain || other.plain,
          blending || other.blending, area + other.area};
}

float Batcher::Needs::costPerPixel() const {
  return (blending ? 1.0f : 0) + (images ? kImageCost : 0) + (glyphs ? kGlyphCost : 0);
}

void Batcher::Begin(const Texture* target, Vec2 size) {
  _batch.clear();  // Anything here was left by an error, and its texture may be gone.
  _size = size;
  _pixelsToClip = Affine::Compose(Vec2(-1), 0, 2.0f / size);
  Gpu::Get().BindTarget(target, size);
}

void Batcher::Add(std::span<const Vertex> triangles, const Texture* texture,
                  const Material* material, const DrawState& state) {
  if (!material) material = &_standardMaterial;
  const bool textured = texture || material->shader() || material->GetTexture("_MainTex");
  const Needs needs = Prepare(triangles, textured, material->blend(), state);
  // What is wholly hidden leaves the batch alone, so it can't force a flush.
  if (_staged.empty()) return;

  if (!CanJoin(needs, texture, *material)) Flush();
  if (_batch.empty()) _needs = {};
  // Triangles without images keep the texture that the batch already has; text that follows a
  // picture would otherwise take it away.
  if (_batch.empty() || needs.images) _texture = texture;
  _material = material;
  _needs = _needs + needs;
  _batch.insert(_batch.end(), _staged.begin(), _staged.end());
}

Batcher::Needs Batcher::Prepare(std::span<const Vertex> triangles, bool textured, BlendMode blend,
                                const DrawState& state) {
  _staged.clear();
  for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
    Triangle triangle;
    // Replace writes even transparent pixels, so it keeps triangles whose alpha is 0; the other
    // modes skip them.
    bool shows = blend == BlendMode::Replace;
    for (std::size_t i = 0; i < 3; ++i) {
      Vertex& corner = triangle[i] = triangles[first + i].Transformed(state.toPixels);
      corner.color.a *= state.alpha;
      if (!textured && !corner.isGlyph()) corner.pos.z = Vertex::kPlain;
      shows |= corner.color.a > 0;
    }
    if (shows) AppendClipped(_staged, triangle, state.clip);
  }

  Needs needs;
  // Counted after clipping, so hidden triangles ask for nothing. Only a plain colour with alpha 1
  // at every corner goes without blending.
  for (std::size_t i = 0; i < _staged.size(); ++i) {
    const Vertex& corner = _staged[i];
    const bool plain = corner.pos.z == Vertex::kPlain;
    (corner.isGlyph() ? needs.glyphs : plain ? needs.plain : needs.images) = true;
    needs.blending |= !plain || corner.color.a < 1;
    if (i % 3 == 0 && !corner.isGlyph()) needs.area += AreaOf({&corner, 3});
  }
  return needs;
}

bool Batcher::CanJoin(const Needs& needs, const Texture* texture, const Material& material) const {
  if (_batch.empty()) return true;
  if (&material != _material && material != *_material) return false;
  if (needs.images && _needs.images && texture != _texture) return false;
  if (material.shader()) return true;

  const auto cost = [](const Needs& part) { return part.area * part.costPerPixel(); };
  // On 800 by 600 pixels a draw is worth 360,000. An opaque plain background over all of it costs
  // 0 alone; joined by a 100 by 100 picture, 490,000 pixels cost 3 each, or 1,470,000, against
  // 30,000 + 360,000 apart, so the picture starts a new batch. After a plain 100 by 100 patch it
  // would join: 60,000 against 390,000.
  return cost(_needs + needs) <= cost(_needs) + cost(needs) + kDrawCost * _size.x * _size.y;
}

void Batcher::AddMesh(const Mesh& mesh, const Texture* texture, const Material* material,
                      const DrawState& state) {
  if (mesh.vertexCount() == 0 || state.clip.empty()) return;
  // What waits must be drawn first, or it would land on top of the mesh. A mesh that can't be seen
  // has already returned and ends no batch.
  Flush();
  if (!material) material = &_standardMaterial;
  const bool textured = texture || material->GetTexture("_MainTex");
  // The mesh's vertices are not looked at, so the shader must cope with glyphs and plain colours,
  // and clipping is left to the scissor.
  DrawCall{.mesh = mesh,
           .shader = ShaderFor(*material, {.images = textured, .glyphs = true, .plain = true}),
           .material = *material,
           .mainTexture = texture,
           .blend = material->blend(),
           .toClip = _pixelsToClip * state.toPixels,
           .alpha = state.alpha,
           .scissor = state.clip}
      .Submit();
}

void Batcher::Flush() {
  if (_batch.empty()) return;
  const GlSection section;  // One for all of it: each costs two system calls.
  _stream.Resize(_batch.size());
  _stream.SetVertices(_batch);
  _batch.clear();

  // Where every triangle is a plain colour of alpha 1, blending would give the same result as
  // overwriting, so it is turned off. A material's own shader may put out any alpha, so it keeps
  // its blend mode.
  const bool opaque =
      !_needs.blending && !_material->shader() && _material->blend() == BlendMode::Alpha;
  DrawCall{.mesh = _stream,
           .shader = ShaderFor(*_material, _needs),
           .material = *_material,
           .mainTexture = _texture,
           .blend = opaque ? BlendMode::Replace : _material->blend(),
           .toClip = _pixelsToClip}
      .Submit();
}

const Shader& Batcher::ShaderFor(const Material& material, const Needs& needs) {
  if (material.shader()) return *material.shader();

  // Without images, whatever is not a glyph is plain already.
  const bool plain = needs.plain && needs.images;
  // Three flags make an index from 0 to 7: images with plain colours are 1 + 4 = 5. Each variant
  // is looked up on first use and then kept.
  auto& shader =
      _standardShaders[(needs.images ? 1 : 0) + (needs.glyphs ? 2 : 0) + (plain ? 4 : 0)];
  if (!shader) {
    std::string defines;
    if (needs.images) defines += "#define IMAGES\n";
    if (needs.glyphs) defines += "#define GLYPHS\n";
    if (plain) defines += "#define PLAIN\n";
    shader = Shader::Find("ui", defines);
  }
  return *shader;
}

}  // namespace tessaly::inline engine
