/*
 * Cuts a graphic's quads into a grid and moves the grid's corners on each frame. Update advances
 * the phase and marks the vertices dirty, so that ModifyMesh runs again. ModifyMesh fills the
 * cells and their rest positions once, matched by index, and from then on replaces the incoming
 * stream with the moved cells. Displacement works out each offset from the phase and the corner's
 * place in the rectangle.
 */
#include "shell/effects/waves_ui.h"

#include "engine/core/time.h"

namespace tessaly::shell {
namespace {

Vertex Blend(const Vertex& from, const Vertex& to, float t) {
  return {Vec3(Lerp(Vec2(from.pos), Vec2(to.pos), t), from.pos.z), Lerp(from.color, to.color, t),
          Lerp(from.uv, to.uv, t)};
}

struct Quad {
  Vertex bottomLeft, topLeft, topRight, bottomRight;

  // Blends along the bottom and the top edge first, then between the two results.
  Vertex At(Vec2 fraction) const {
    return Blend(Blend(bottomLeft, bottomRight, fraction.x), Blend(topLeft, topRight, fraction.x),
                 fraction.y);
  }
};

void AppendCells(std::vector<Vertex>& cells, const Quad& quad, float cellSide) {
  const auto cellsBetween = [cellSide](const Vertex& a, const Vertex& b) {
    // A side of 25 with cells of 10 gets 3 cells. A side without length still gets one, which
    // keeps `corner` from dividing by zero.
    return std::max(1, CeilToInt(Distance(a.pos, b.pos) / cellSide));
  };
  const int columns = cellsBetween(quad.topLeft, quad.topRight);
  const int rows = cellsBetween(quad.bottomLeft, quad.topLeft);
  const auto corner = [&](int i, int j) { return quad.At(Vec2(i, j) / Vec2(columns, rows)); };
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      AppendQuad(cells, {corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), corner(i + 1, j)});
    }
  }
}

std::vector<Vertex> Tessellate(const std::vector<Vertex>& stream, float cellSide) {
  std::vector<Vertex> cells;
  // Six vertices make a quad, whose corners are numbers 0, 1, 2 and 4. A tail of fewer than six is
  // dropped.
  for (std::size_t i = 0; i + 6 <= stream.size(); i += 6) {
    AppendCells(cells, {stream[i], stream[i + 1], stream[i + 2], stream[i + 4]}, cellSide);
  }
  return cells;
}

// Slower waves laid over the main one keep the water from ever repeating itself.

float LeftwardSwell(float time, float phase) {
  // Adding the phase makes the crests travel left as time grows. The three terms can reach 1.95
  // together, so the water may rise to almost twice wavesHeight.
  return std::sin(time + phase) +
         0.8f * std::sin(0.3f * time + 0.2f * std::sin(time) +
                         phase * (std::sin(0.03f * time) + 0.5f)) -
         0.15f * std::sin(0.2f * time + 0.4f * phase);
}

// Here the phase is subtracted, so the crests travel right; the sum stays within 1.4.
float RightwardSwell(float time, float phase) {
  return std::sin(time - phase) + 0.4f * std::sin(0.4f * time - 0.2f * std::sin(time) -
                                                  phase * (std::sin(0.02f * time) + 0.3f));
}

}  // namespace

void WavesUI::OnStart() {
  _started = true;
  _time = wavesOffset;
}

void WavesUI::Update() {
  _time += Time::delta() * speed;
  SetVerticesDirty();
}

void WavesUI::ModifyMesh(std::vector<Vertex>& vertices) {
  const Rect rect = node().rect();
  // Before the start the graphic passes through uncut. An empty rectangle would make the fractions
  // below divide by zero.
  if (!_started || rect.empty()) return;

  if (_cells.empty()) {
    _cells = Tessellate(vertices, 100 / resolution);
    for (const Vertex& vertex : _cells) _restPositions.emplace_back(vertex.pos);
  }
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    Vec3& position = _cells[i].pos;
    const Vec2 fraction = (Vec2(position) - rect.min) / rect.size();
    // Added to the rest position, so that offsets do not pile up from frame to frame.
    const Vec2 moved = _restPositions[i] + wavesHeight * Displacement(fraction.x, fraction.y);
    position = Vec3(moved, position.z);
  }
  vertices = _cells;
}

Vec2 WavesUI::Displacement(float u, float v) const {
  const bool leftward = moveDirection == enumMoveDirection::MoveToLeft;
  const auto ripple = [&](float along) {
    return std::sin(_time + (leftward ? along : -along) * wavesDistance);
  };
  const float phase = u * wavesDistance;

  switch (waveDirection) {
    using enum enumWavesDirection;
    case NONE:
      break;
    case WavesTop:
      // The factor v pins the bottom edge and lets the top move fully; halfway up, a corner moves
      // half as far.
      return {0, v * (leftward ? LeftwardSwell(_time, phase) : RightwardSwell(_time, phase))};
    case WavesBottom:
      return {0, (1 - v) * (leftward ? LeftwardSwell(_time, phase) : ripple(u))};
    case WavesTopAndBottom:
      return {0, ripple(u)};
    case WavesLeft:
      return {(1 - u) * ripple(v), 0};
    case WavesRight:
      return {u * ripple(v), 0};
    case WavesLeftAndRight:
      return {ripple(v), 0};
    case WavesAll:
      return {ripple(v), ripple(u)};
  }
  // Also reached when the int overload of ChangeWaveDirection stored a number that matches no
  // enumerator.
  return Vec2(0);
}

}  // namespace tessaly::shell
