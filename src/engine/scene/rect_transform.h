#pragma once

#include "engine/core/math.h"

namespace tessaly::inline engine {

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Where a node lies within its parent, y upward.
///
/// Two anchors mark out a part of the parent's rectangle (a single point if they are equal). The
/// node is `sizeDelta` larger than that part, and its pivot lies `anchoredPosition` from the
/// matching point of it. The pivot is the origin of the node's own space, about which it scales and
/// turns. World space is screen pixels from the bottom left. Nothing is cached, so every answer is
/// current. A new node is a point in the middle of its parent.
class RectTransform {
 public:
  Vec2 anchorMin() const { return _anchorMin; }
  Vec2 anchorMax() const { return _anchorMax; }
  Vec2 pivot() const { return _pivot; }
  Vec2 anchoredPosition() const { return _anchoredPosition; }
  Vec2 sizeDelta() const { return _sizeDelta; }
  Vec2 scale() const { return _scale; }
  /// Degrees, anticlockwise.
  float rotation() const { return _rotation; }

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot) { _pivot = pivot; }
  void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
  void SetAnchoredX(float x) { _anchoredPosition.x = x; }
  void SetAnchoredY(float y) { _anchoredPosition.y = y; }
  void SetSizeDelta(Vec2 sizeDelta) { _sizeDelta = sizeDelta; }
  void SetScale(Vec2 scale) { _scale = scale; }
  void SetScale(float scale) { _scale = Vec2(scale); }
  void SetRotation(float degrees) { _rotation = degrees; }

  /// Pins a point of this node to the same point of its parent, `offset` away.
  void Place(Vec2 anchor, Vec2 offset, Vec2 size);
  /// Covers the parent but for the insets.
  void Stretch(const Insets& insets = {});
  /// A band across the parent's width, hung from its top (`edge` 1), its bottom (0) or in between.
  void StretchAcross(float edge, float offsetY, float height, float sideMargin = 0);

  /// How far each edge lies inside its anchor.
  Insets insets() const;
  void SetInsets(const Insets& insets);

  Vec2 size() const;
  void SetSize(Vec2 size) { _sizeDelta += size - this->size(); }
  void SetWidth(float width) { _sizeDelta.x += width - size().x; }
  void SetHeight(float height) { _sizeDelta.y += height - size().y; }
  /// In the node's own space.
  Rect rect() const;

  /// The pivot in the parent's space.
  Vec2 localPosition() const { return anchorPoint() + _anchoredPosition; }
  void SetLocalPosition(Vec2 position) { _anchoredPosition = position - anchorPoint(); }
  void SetLocalX(float x) { _anchoredPosition.x = x - anchorPoint().x; }
  void SetLocalY(float y) { _anchoredPosition.y = y - anchorPoint().y; }
  Vec2 worldPosition() const { return worldMatrix().origin; }
  void SetWorldPosition(Vec2 position);

  Affine localMatrix() const { return Affine::Compose(localPosition(), _rotation, _scale); }
  Affine worldMatrix() const;
  Vec2 ToWorld(Vec2 local) const { return worldMatrix().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return worldMatrix().Inverse().Point(world); }
  Rect worldRect() const { return worldMatrix().Bounds(rect()); }
  bool ContainsWorldPoint(Vec2 world) const { return rect().Contains(ToLocal(world)); }

 protected:
  void SetParentTransform(const RectTransform* parent) { _parentTransform = parent; }

 private:
  Vec2 anchorPoint() const;

  const RectTransform* _parentTransform = nullptr;
  Vec2 _anchorMin = Anchor::kCenter;
  Vec2 _anchorMax = Anchor::kCenter;
  Vec2 _pivot = Anchor::kCenter;
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{0};
  Vec2 _scale{1};
  float _rotation = 0;
};

}  // namespace tessaly::inline engine
