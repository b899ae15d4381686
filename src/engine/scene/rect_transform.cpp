/*
 * Works out size and position from anchors, pivot and offsets, asking the parent afresh each time.
 * Sizes and world matrices climb the parent chain, so a change above shows at once.
 */
#include "engine/scene/rect_transform.h"

namespace tessaly::inline engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

void RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  _anchorMin = _anchorMax = _pivot = anchor;
  _anchoredPosition = offset;
  _sizeDelta = size;
}

void RectTransform::Stretch(const Insets& insets) {
  SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
  SetInsets(insets);
}

void RectTransform::StretchAcross(float edge, float offsetY, float height, float sideMargin) {
  // Place sets the pivot and offsets, then the anchors are widened: in a parent 400 wide, a side
  // margin of 20 gives 400 - 40 = 360.
  Place({0.5f, edge}, {0, offsetY}, {-2 * sideMargin, height});
  SetAnchors({0, edge}, {1, edge});
}

Insets RectTransform::insets() const {
  const Vec2 low = _anchoredPosition - _sizeDelta * _pivot;
  const Vec2 high = low + _sizeDelta;
  return {low.x, low.y, -high.x, -high.y};
}

void RectTransform::SetInsets(const Insets& insets) {
  const Vec2 low(insets.left, insets.bottom);
  // Left 10 and right 30 give a size delta of -30 - 10 = -40, and with the pivot at 0.5 an
  // anchored position of 10 - 20 = -10.
  _sizeDelta = -Vec2(insets.right, insets.top) - low;
  _anchoredPosition = low + _sizeDelta * _pivot;
}

Vec2 RectTransform::size() const {
  if (!_parentTransform || _anchorMin == _anchorMax) return _sizeDelta;
  return _parentTransform->size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::rect() const {
  const Vec2 extent = size();
  return Rect::FromSize(-_pivot * extent, extent);
}

void RectTransform::SetWorldPosition(Vec2 position) {
  SetLocalPosition(_parentTransform ? _parentTransform->ToLocal(position) : position);
}

Affine RectTransform::worldMatrix() const {
  return _parentTransform ? _parentTransform->worldMatrix() * localMatrix() : localMatrix();
}

Vec2 RectTransform::anchorPoint() const {
  if (!_parentTransform) return Vec2(0);
  // Measured from the parent's pivot, the origin of its space: both anchors at 1, a pivot of 0.5
  // and a width of 200 give 100.
  const Vec2 fromParentPivot =
      _anchorMin + (_anchorMax - _anchorMin) * _pivot - _parentTransform->_pivot;
  return fromParentPivot == Vec2(0) ? Vec2(0) : fromParentPivot * _parentTransform->size();
}

}  // namespace tessaly::inline engine
