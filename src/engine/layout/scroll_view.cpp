/*
 * Moves the content by writing its anchored position, from FollowDrag while a drag lasts and from
 * Glide in LateUpdate otherwise. BeginDrag notes where finger and content started, and each drag
 * position is worked out afresh from those two points, so errors do not add up. Meanwhile
 * LateUpdate measures the content's speed into _velocity, which Glide uses up once the drag ends;
 * the wheel moves nothing itself but adds to that velocity. Both paths ask OffsetIntoBounds how
 * far a movement would leave the content outside, and the movement setting decides what becomes of
 * the answer.
 */
#include "engine/layout/scroll_view.h"

#include "engine/core/time.h"

namespace tessaly::inline engine {
namespace {

using Movement = ScrollSettings::Movement;

constexpr float kRestingSpeed = 1;
constexpr float kNegligibleOffset = 0.001f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kWheelSpeedPerNotch = 520;

/// How far the content shows beyond its bound when it is pulled `excess` beyond it.
float Overshoot(ScrollSettings::Overshoot kind, float excess, float viewSize) {
  if (viewSize <= 0) return 0;
  const float pull = std::abs(excess) / viewSize;
  // Pulled 100 beyond the bound in a view of 400, rubber content shows about 48. Rubber never
  // gives a whole view size, while the logarithm reaches it at a pull of nine.
  const float give = kind == ScrollSettings::Overshoot::Logarithmic
                         ? std::log10(1 + pull)
                         : 1 - 1 / (1 + pull * kRubberStiffness);
  return std::copysign(give * viewSize, excess);
}

}  // namespace

ScrollView::ScrollView(Node& viewport, Node& content, const ScrollSettings& settings)
    : Component(viewport), settings(settings), _content(content) {}

void ScrollView::BeginDrag(const PointerData& pointer) {
  if (!activeAndEnabled()) return;
  _dragging = true;
  _dragStartPointer = _lastPointer = node().ToLocal(pointer.position);
  _dragStartContent = _previousPosition = _content.anchoredPosition();
}

void ScrollView::Drag(const PointerData& pointer) {
  if (!_dragging) return;
  _lastPointer = node().ToLocal(pointer.position);
  FollowDrag();
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect view = node().rect();
  const Rect content = ContentBounds();
  const Vec2 travel = content.size() - view.size();
  const Vec2 passed = view.min - content.min;
  // With nothing to scroll the division would blow up, so the share is then 0, or 1 if the content
  // starts below or left of the view.
  const auto share = [](float part, float whole) {
    return whole > kNegligibleOffset ? part / whole : float(part > kNegligibleOffset);
  };
  return {share(passed.x, travel.x), share(passed.y, travel.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // Lays the point at this fraction of the content over the same fraction of the view: at 0.5 the
  // two middles meet.
  const Vec2 shift = node().rect().At(position) - ContentBounds().At(position);
  MoveContentTo(_content.anchoredPosition() + shift);
  StopMovement();
}

void ScrollView::UpdateContentPos(Vec2 worldTranslation) {
  const Vec2 before = _content.anchoredPosition();
  _content.SetWorldPosition(_content.worldPosition() + worldTranslation);
  // The drag's start moves along, or the next FollowDrag would put the content back where it was.
  _dragStartContent += _content.anchoredPosition() - before;
  if (_dragging) FollowDrag();
}

bool ScrollView::OnWheel(float notches) {
  if (settings.horizontal || !settings.vertical) return false;
  // Equal signs mean a glide against this turn, which is dropped, not worked off: from 300, one
  // notch gives -520 instead of -220.
  if (_velocity.y * notches > 0) StopMovement();
  _velocity.y -= notches * kWheelSpeedPerNotch;
  return true;
}

void ScrollView::OnEnable() { _previousPosition = _content.anchoredPosition(); }

void ScrollView::OnDisable() {
  EndDrag();
  StopMovement();
}

void ScrollView::LateUpdate() {
  const float dt = Time::delta();
  if (dt <= 0) return;
  if (!_dragging) {
    Glide(dt);
  } else if (settings.inertia) {
    const Vec2 measured = (_content.anchoredPosition() - _previousPosition) / dt;
    // At 60 frames a second the default takes in a sixth of the difference per frame. The clamp
    // keeps a long frame from overshooting the measured speed.
    _velocity = Lerp(_velocity, measured, Clamp01(settings.velocityResponse * dt));
  }
  _previousPosition = _content.anchoredPosition();
}

/// In the viewport's space. Content smaller than the viewport counts as grown to its size about
/// its pivot, so that it rests where its pivot says.
Rect ScrollView::ContentBounds() const {
  const Rect bounds = _content.localMatrix().Bounds(_content.rect());
  const Vec2 lack = node().size() - bounds.size();
  // Content 300 high in a view of 400 with its pivot at the top grows by 100 downward, so it rests
  // at the top.
  const Vec2 growth(std::max(lack.x, 0.0f), std::max(lack.y, 0.0f));
  return Rect::FromSize(bounds.min - growth * _content.pivot(), bounds.size() + growth);
}

/// What would bring the content back within its bounds after `movement`.
Vec2 ScrollView::OffsetIntoBounds(Vec2 movement) const {
  if (settings.movement == Movement::Unrestricted) return Vec2(0);
  const Rect view = node().rect();
  const Rect content = ContentBounds();
  const auto along = [&](int axis) {
    const float gapAtMin = content.min[axis] + movement[axis] - view.min[axis];
    const float gapAtMax = view.max[axis] - content.max[axis] - movement[axis];
    if (gapAtMin > kNegligibleOffset) return -gapAtMin;
    return gapAtMax > kNegligibleOffset ? gapAtMax : 0;
  };
  return {settings.horizontal ? along(0) : 0, settings.vertical ? along(1) : 0};
}

void ScrollView::FollowDrag() {
  Vec2 position = _dragStartContent + _lastPointer - _dragStartPointer;
  const Vec2 offset = OffsetIntoBounds(position - _content.anchoredPosition());
  // The offset first brings the content wholly back to its bound. Elastic content is then let out
  // again by the damped part, subtracted because the offset points inward.
  position += offset;
  if (settings.movement == Movement::Elastic) {
    for (const int axis : {0, 1}) {
      position[axis] -= Overshoot(settings.overshoot, offset[axis], node().size()[axis]);
    }
  }
  MoveContentTo(position);
}

void ScrollView::Glide(float dt) {
  const Vec2 offset = OffsetIntoBounds(Vec2(0));
  if (offset == Vec2(0) && _velocity == Vec2(0)) return;

  Vec2 position = _content.anchoredPosition();
  for (const int axis : {0, 1}) {
    float& speed = _velocity[axis];
    const bool springs = settings.movement == Movement::Elastic && offset[axis] != 0;
    if (springs) {
      position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                  settings.elasticity, kInfinity, dt);
    } else {
      // Raising the rate to dt makes the decay independent of the frame rate: two short frames
      // slow a glide as much as one of double length.
      speed = settings.inertia ? speed * std::pow(settings.decelerationRate, dt) : 0;
    }
    // Decay by a factor alone would never reach zero.
    if (std::abs(speed) < kRestingSpeed) speed = 0;
    // A springing axis already has its new position from SmoothDamp.
    if (!springs) position[axis] += speed * dt;
  }
  if (settings.movement == Movement::Clamped) {
    position += OffsetIntoBounds(position - _content.anchoredPosition());
  }
  MoveContentTo(position);
}

void ScrollView::MoveContentTo(Vec2 position) {
  if (settings.horizontal) _content.SetAnchoredX(position.x);
  if (settings.vertical) _content.SetAnchoredY(position.y);
}

}  // namespace tessaly::inline engine
