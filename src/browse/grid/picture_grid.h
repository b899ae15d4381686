#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "browse/card/library_level_item.h"
#include "browse/grid/grid_geometry.h"
#include "shell/widgets/scroll_rect_adapter.h"

namespace tessaly::browse {

/// A vertical list that shows any number of pictures with a fixed pool of cells. It owns the pool,
/// passes taps to the cell that they hit, and reports the pictures that the player has seen; the
/// derived class says which positions of its list get a cell, and where. Nothing here depends on
/// the length of the list.
///
/// It makes its node a scroll view, hung by its top left corner and not masked. The content's
/// origin is its top left corner too.
class PictureGrid : public shell::ScrollRectAdapter {
 public:
  /// A hidden grid is neither drawn nor touched, and holds no pictures. Each showing reports its
  /// impressions anew.
  void SetVisable(bool visable) override;

  /// How far the list is scrolled down.
  float contentOffset() const { return content().anchoredPosition().y; }
  void SetContentOffset(float offset);
  void StopMovement() { scrollRect().StopMovement(); }

  /// The cell that shows a position of the list, or null.
  LibraryLevelItem* CellAt(int index) const;

  /// Off, drags are left to whatever lies around the grid.
  bool interactive = true;

 protected:
  PictureGrid(Node& node, ViewType location);

  /// The position in the list that a point of the content belongs to.
  virtual std::optional<int> IndexAt(Vec2 point) const = 0;
  /// Called late in each frame in which the content moved, or `requested` by `RefreshSoon`.
  virtual void RefreshVisibleItems(bool requested) = 0;
  /// Called after that in every frame. Neither is called while the grid is hidden.
  virtual void LogLevelDetail() = 0;
  /// Recycles every cell and asks for a refresh. Hiding the grid calls it.
  virtual void ResetLastValues();

  void RefreshSoon() { _lastPosY.reset(); }

  /// Touches also count for `reachAbove` units above the viewport.
  void SetViewSize(Vec2 size, float reachAbove = 0);
  /// If the list grows while its end is in view, it does not bounce.
  void SetContentHeight(float height);

  void FillItemCache(int count, float itemSize);
  /// Shows an empty cell for a position that has none. Null when the cache has run out.
  LibraryLevelItem* PlaceCell(int index, Vec2 center);
  void RecycleOutside(IndexRange kept);

  /// Whether the position was reported in this showing.
  bool presented(int index) const { return _presented.contains(index); }
  /// Adds this frame to the cell's time on screen, and reports it once that is long enough.
  void CountPresentation(LibraryLevelItem& cell);

  void OnPointerDownEvent(PointerDownEvent& event) override;
  void OnPointerUpEvent(PointerUpEvent& event) override;
  void OnDragBeginEvent(DragBeginEvent& event) override;

 private:
  /// Here and not in `LateUpdate`, so that the scroll view has always moved first.
  void OnLayout() override;
  void OnClickEvent(ClickEvent& event);
  void SendToTouchedCell(Envelope message) const;
  bool PulledPastAnEnd() const;

  const ViewType _location;
  Node& _hitReceiver;
  std::vector<LibraryLevelItem*> _cachedItems;
  std::map<int, LibraryLevelItem*> _visibleItems;
  std::set<int> _presented;
  std::optional<float> _lastPosY;

  /// Not the cell, which may be given another picture while the finger is down.
  int _touchedIndex = 0;
  PicturePtr _touchedPicture;
};

}  // namespace tessaly::browse
