#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace tessaly::inline engine {

struct ScrollSettings {
  enum class Movement { Unrestricted, Elastic, Clamped };
  enum class Overshoot { Rubber, Logarithmic };

  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  /// How far elastic content follows a drag beyond its bounds.
  Overshoot overshoot = Overshoot::Rubber;
  /// The smoothing time of the spring back, in seconds.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of a glide's speed that is left after a second.
  float decelerationRate = 0.135f;
  /// How quickly, per second, the velocity follows the finger during a drag.
  float velocityResponse = 10;
};

/// Moves a content node within its own node, the viewport: with a drag, then gliding on, and
/// springing back from beyond the bounds. It takes no pointers itself; whoever decides that a drag
/// is meant for it passes that drag on. A vertical list also follows the mouse wheel. Add a
/// `RectMask` to clip the content.
class ScrollView final : public Component, public WheelHandler {
 public:
  /// `content` is a child of `viewport`.
  ScrollView(Node& viewport, Node& content, const ScrollSettings& settings = {});

  Node& content() const { return _content; }
  ScrollSettings settings;

  /// These read only the pointer's position, and do nothing while the view is disabled.
  void BeginDrag(const PointerData& pointer);
  void Drag(const PointerData& pointer);
  void EndDrag() { _dragging = false; }
  bool dragging() const { return _dragging; }

  /// In the viewport's units per second.
  Vec2 velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = Vec2(0); }

  /// 0 with the content's left or bottom end in view, 1 with its right or top end.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  /// Moves the content without disturbing a drag that is going on.
  void UpdateContentPos(Vec2 worldTranslation);

  bool OnWheel(float notches) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Rect ContentBounds() const;
  Vec2 OffsetIntoBounds(Vec2 movement) const;
  void FollowDrag();
  void Glide(float dt);
  void MoveContentTo(Vec2 position);

  Node& _content;
  Vec2 _velocity{0};
  Vec2 _previousPosition{0};
  bool _dragging = false;
  Vec2 _dragStartContent{0};
  Vec2 _dragStartPointer{0};
  Vec2 _lastPointer{0};
};

}  // namespace tessaly::inline engine
