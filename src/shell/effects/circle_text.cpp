/*
 * Moves each letter, a quad of six vertices, from a straight line onto a circle. A first pass
 * finds the range of heights, which the second needs to place the letters.
 */
#include "shell/effects/circle_text.h"

#include <span>

namespace tessaly::shell {

void CircleText::ModifyMesh(std::vector<Vertex>& vertices) {
  constexpr std::size_t kPerLetter = 6;
  if (_radius == 0) return;

  const auto radius = static_cast<float>(_radius);
  const auto centerOf = [&](std::size_t first) {
    return Vec2(vertices[first].pos + vertices[first + 2].pos) * 0.5f;
  };
  // The letter at x = 0 stands at the top, at 90 degrees.
  const auto angleAt = [&](Vec2 center) { return kPi / 2 - _spaceCoff * center.x / radius; };

  float lowest = kInfinity;
  float highest = -kInfinity;
  for (std::size_t first = 0; first + kPerLetter <= vertices.size(); first += kPerLetter) {
    const float height = radius * std::sin(angleAt(centerOf(first)));
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
  }

  for (std::size_t first = 0; first + kPerLetter <= vertices.size(); first += kPerLetter) {
    const Vec2 center = centerOf(first);
    const float angle = angleAt(center);
    // With radius -100 and heights from -100 to -80, the middle letter sinks by 20 and the
    // outermost by 0.
    const Vec2 onArc{radius * std::cos(angle),
                     radius * std::sin(angle) + (lowest - highest) - radius + center.y};
    const Affine move =
        Affine::Compose(onArc, Degrees(angle) - 90, Vec2(1)) * Affine::Compose(-center, 0, Vec2(1));
    for (Vertex& vertex : std::span(vertices).subspan(first, kPerLetter)) {
      vertex = vertex.Transformed(move);
    }
  }
}

}  // namespace tessaly::shell
