/*
 * Turns a sprite into quads: the whole of it, nine slices, a linear part or a radial sweep.
 * Populate picks the shape, and the setters only mark the triangles through Change, so the work
 * waits until they are next asked for. Apart from slices, positions and uvs are taken at the same
 * fractions of their rectangles, so a partial fill cuts the picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <array>

namespace tessaly::inline engine {
namespace {

/// The part of a rectangle that a linear fill covers, in fractions of it.
Rect FilledPart(FillOrigin origin, float amount) {
  switch (origin) {
    case FillOrigin::Left:
      return {{0, 0}, {amount, 1}};
    case FillOrigin::Top:
      return {{0, 1 - amount}, {1, 1}};
    case FillOrigin::Right:
      return {{1 - amount, 0}, {1, 1}};
    case FillOrigin::Bottom:
      break;
  }
  // Bottom leaves the switch for this. An amount of 0.25 covers y from 0 to 0.25 here, and from
  // 0.75 to 1 for Top.
  return {{0, 0}, {1, amount}};
}

/// Where a hand that points `turns` anticlockwise from the right meets the edge of the unit square.
Vec2 OnDial(float turns) {
  const Vec2 hand(std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi));
  // Dividing by the longer component pushes the hand out from the circle to the square: an eighth
  // of a turn, about (0.71, 0.71), lands on the corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

/// The four lines on each axis that cut a rectangle into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 low, Vec2 high) {
  return {rect.min, rect.min + low, rect.max - high, rect.max};
}

}  // namespace

// The type is read from _sprite, as the parameter has been moved from by then. That needs _sprite
// to be declared before _type.
Image::Image(Node& node, Sprite sprite, Color color)
    : Graphic(node, color),
      _sprite(std::move(sprite)),
      _type(_sprite.border == Insets{} ? ImageType::Simple : ImageType::Sliced) {}

void Image::SetFill(FillMethod method, FillOrigin origin) {
  SetType(ImageType::Filled);
  Change(_fillMethod, method);
  Change(_fillOrigin, origin);
}

void Image::Populate(std::vector<Vertex>& vertices) {
  if (_type == ImageType::Sliced && _sprite.border != Insets{}) {
    AppendSlices(vertices);
  } else if (_type != ImageType::Filled) {
    AppendPart(vertices, kWholeUv);
  } else if (_fillMethod == FillMethod::Linear) {
    AppendPart(vertices, FilledPart(_fillOrigin, _fillAmount));
  } else {
    AppendRadialFill(vertices);
  }
}

Rect Image::DrawnRect() const {
  if (!_preserveAspect || !_sprite) return node().rect();
  const Rect rect = node().rect();
  // A 200 by 100 sprite in a 100 by 100 rectangle has room (0.5, 1); the smaller factor gives 100
  // by 50, centred.
  const Vec2 room = rect.size() / _sprite.size;
  const Vec2 size = _sprite.size * std::min(room.x, room.y);
  return Rect::FromSize(rect.center() - size * 0.5f, size);
}

Vertex Image::VertexAt(const Rect& rect, Vec2 fraction) const {
  return {Vec3(rect.At(fraction), Vertex::kImage), color(), _sprite.uv.At(fraction)};
}

void Image::AppendPart(std::vector<Vertex>& vertices, const Rect& fraction) const {
  const Rect rect = DrawnRect();
  AppendQuad(vertices, {rect.At(fraction.min), rect.At(fraction.max)},
             {_sprite.uv.At(fraction.min), _sprite.uv.At(fraction.max)}, color());
}

void Image::AppendSlices(std::vector<Vertex>& vertices) const {
  const Rect rect = node().rect();
  const Vec2 low(_sprite.border.left, _sprite.border.bottom);
  const Vec2 high(_sprite.border.right, _sprite.border.top);
  // One scale serves both axes, which keeps the corners round. Borders of 40 and 40 on a side of
  // 40 bring it down to 0.5, and a negative side counts as 0.
  float scale = _borderScale;
  for (const int axis : {0, 1}) {
    const float border = low[axis] + high[axis];
    if (border > 0) scale = std::min(scale, std::max(rect.size()[axis], 0.0f) / border);
  }

  const Vec2 uvPerUnit = _sprite.uv.size() / _sprite.size;
  const auto pos = SliceLines(rect, low * scale, high * scale);
  // The uv lines use the unscaled border, so a shrunken corner still shows the whole corner of the
  // sprite.
  const auto uv = SliceLines(_sprite.uv, low * uvPerUnit, high * uvPerUnit);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (x == 1 && y == 1 && !_fillCenter) continue;
      AppendQuad(vertices, {{pos[x].x, pos[y].y}, {pos[x + 1].x, pos[y + 1].y}},
                 {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color());
    }
  }
}

void Image::AppendRadialFill(std::vector<Vertex>& vertices) const {
  const Rect rect = DrawnRect();
  // Relies on the order of FillOrigin: Left starts at 0.5 turns, Top at 0.25, Right at 0 and
  // Bottom at -0.25.
  const float start = 0.5f - 0.25f * static_cast<float>(_fillOrigin);
  const float sense = _fillMethod == FillMethod::Clockwise ? -1 : 1;
  const auto edge = [&](float turns) {
    return VertexAt(rect, OnDial(start + sense * std::min(turns, _fillAmount)));
  };
  // A quad for each quarter. Past the amount, its corners fall onto the hand.
  for (const float quarter : {0.0f, 0.25f, 0.5f, 0.75f}) {
    // The middle step of an eighth falls on a corner of the rectangle. With an amount of 0.3, the
    // second quad stops at 0.3 and the last two have no area.
    AppendQuad(vertices, {VertexAt(rect, Anchor::kCenter), edge(quarter), edge(quarter + 0.125f),
                          edge(quarter + 0.25f)});
  }
}

}  // namespace tessaly::inline engine
