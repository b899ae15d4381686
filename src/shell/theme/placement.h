#pragma once

#include "engine/scene/rect_transform.h"

namespace tessaly::shell::ui {

/// Where a builder puts its node within the parent. The functions below make the usual ones.
struct Placement {
  Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;

  /// The same rectangle, but scaling and turning about its middle.
  constexpr Placement PivotedInCenter() const {
    return {anchorMin, anchorMax, Anchor::kCenter, position + (Anchor::kCenter - pivot) * sizeDelta,
            sizeDelta};
  }

  void ApplyTo(RectTransform& node) const {
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(sizeDelta);
  }
};

/// Pins a point of the node to the same point of its parent, `offset` away (y upward).
constexpr Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, anchor, offset, size};
}

/// Also for the children of a row or a column, of which only the size counts.
constexpr Placement Centered(Vec2 size, Vec2 offset = Vec2(0)) {
  return At(Anchor::kCenter, offset, size);
}

/// Covers the parent but for the insets (left, bottom, right, top).
constexpr Placement Fill(const Insets& by = {}) {
  return {Vec2(0), Vec2(1), Anchor::kCenter, Vec2(by.left - by.right, by.bottom - by.top) * 0.5f,
          -Vec2(by.left + by.right, by.bottom + by.top)};
}

/// A band across the parent, `gap` below its top edge.
constexpr Placement Top(float gap, float height, float sideMargin = 0) {
  return {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, -gap}, {-2 * sideMargin, height}};
}

/// A band across the parent, `gap` above its bottom edge.
constexpr Placement Bottom(float gap, float height, float sideMargin = 0) {
  return {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, Vec2(0, gap),
          Vec2(-2 * sideMargin, height)};
}

/// A band down the middle of the parent.
constexpr Placement Upright(float width) {
  return {Anchor::kBottom, Anchor::kTop, Anchor::kCenter, Vec2(0), Vec2(width, 0)};
}

}  // namespace tessaly::shell::ui

namespace tessaly {
namespace ui = shell::ui;
}
