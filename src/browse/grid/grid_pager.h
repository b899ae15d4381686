#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "browse/grid/picture_grid.h"

namespace tessaly::browse {

/// Pages of pictures side by side, which follow a swipe and snap into place. At most two can be in
/// view, so two grids serve any number of them; a page remembers how far it was scrolled while its
/// grid shows another. The derived class supplies the grids and says what a page holds.
///
/// It makes its node a scroll view, hung by its top left corner and not masked.
class GridPager : public shell::ScrollRectAdapter {
 public:
  static constexpr int kGridCount = 2;

  /// Also hides or shows the pages. A snap that is under way jumps to its end.
  void SetVisable(bool visable) override;

  int currentIndex() const { return _currentIndex; }
  /// Glides to that page.
  void SetCurrentIndex(int index);
  bool moving() const { return _moving; }
  /// The grid that shows a page, or null while the page is out of view.
  PictureGrid* GridOf(int index) const;

  /// A page comes into view scrolled at least as far as `unifiedItemContentOffset`, or with
  /// `forceResetItemContentOffset` exactly that far.
  bool forceResetItemContentOffset = false;
  float unifiedItemContentOffset = 0;

 protected:
  explicit GridPager(Node& node);

  /// `volume` is the number of pages. Touches also count for `reachAbove` units above the pager.
  void SetPages(int volume, Vec2 size, float reachAbove = 0);
  /// Takes an initialised grid on a child of `content()`. `bind` has it show a page.
  void AddGrid(PictureGrid& grid, std::function<void(int index)> bind);

  /// The player has let go, and `currentIndex` is the page that the pager settles on. It may be the
  /// same as before.
  virtual void OnPageChosen() = 0;
  virtual void OnMoveStarted() {}
  /// A snap has reached its page, or has been stopped short of it.
  virtual void OnMoveEnded(bool /*arrived*/) {}

  void OnPointerDownEvent(PointerDownEvent& event) override;
  void OnPointerUpEvent(PointerUpEvent& event) override;

 private:
  struct Slot {
    PictureGrid& grid;
    std::function<void(int)> bind;
    std::optional<int> page;
  };

  void OnLayout() override { ChangeVisibleItems(); }
  void ChangeVisibleItems();
  IndexRange PagesInView() const;
  void PlacePage(int index);

  void StartMoveAction();
  void StopMoveAction();
  void SetItemsInteractive(bool interactive);

  int volume() const { return static_cast<int>(_itemContentOffsets.size()); }
  float contentX() const { return content().anchoredPosition().x; }
  float pageWidth() const { return node().size().x; }

  Node& _hitReceiver;
  std::vector<Slot> _slots;
  std::vector<float> _itemContentOffsets;
  int _currentIndex = 0;
  RoutineHandle _moveAction;
  bool _moving = false;
};

}  // namespace tessaly::browse
