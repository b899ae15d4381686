#pragma once

#include <vector>

#include "frame/events/economy_events.h"
#include "frame/events/event_listener.h"
#include "gameplay/palette/picture_group_item.h"
#include "shell/widgets/scroll_rect_adapter.h"

namespace tessaly::gameplay {

class Group;

/// The palette: a sideways strip with a swatch for each colour that is still to be painted. Every
/// new selection bubbles up as `GameViewPlanItemFocused`, within the call that made it.
///
/// The swatches come from a pool, one for each group number, which is built over the first frames
/// so that opening a picture makes none. `AddPalette` builds all of it.
class PictureGroupListView final : public shell::ScrollRectAdapter, public IGlobalEventListener {
 public:
  static constexpr int kPoolSize = 200;
  static constexpr int kNone = -1;

  PictureGroupListView(Node& node, const PaletteLayout& layout);

  /// Await it before `SetPlans`.
  Task<> poolReady() const { return _poolReady; }

  /// Shows a swatch for each group, which follows its progress, and selects the first. Throws
  /// std::out_of_range for a group whose number has no swatch.
  void SetPlans(const std::vector<Group*>& plans);
  /// Returns all swatches to the pool. The groups may be gone already.
  void Reset();

  /// From left to right.
  const std::vector<PictureGroupItem*>& items() const { return _items; }
  /// Null if there is none.
  PictureGroupItem* selectedItem() const;
  /// A position among the items. One that has no swatch, or is selected already, is ignored.
  int selectedIndex() const { return _selectedIndex; }
  void SetSelectedIndex(int index);
  /// Vibrates if that changes the selection.
  void SelectGroupByLongPress(const Group& targetGroup);
  /// Selects the first swatch if none is selected.
  void autoSelectNextItem();
  /// For a finished group. At once, either its neighbour is selected or nothing is; the swatch
  /// bursts, and the gap closes afterwards.
  void RemoveSelectedItem(bool autoSwitch);

  bool touchEnabled() const { return _touchEnabled; }
  void SetTouchEnabled(bool enabled);
  bool animated() const { return _animated; }
  void SetAnimated(bool animated);
  bool interactive() const { return _touchEnabled && !_animated; }

  /// The strip with its tray, which rises above a banner.
  Node& bar() const { return _layout.bar; }
  /// The place of the bucket's overlay: a band that stays just above the strip.
  Node& BucketFillAnimation() const { return _layout.bucketFillAnimation; }

  EventHandlerBindings GetHandlerBindings() override;

 private:
  void OnClickEvent(const ClickEvent& event);
  void OnPointerDownEvent(PointerDownEvent& event) override;
  void OnPointerUpEvent(PointerUpEvent& event) override;
  void OnDragBeginEvent(DragBeginEvent& event) override;
  void OnBannerADRectRefresh(const BannerADRectRefresh& event);

  Task<> BuildPool();
  void AddItem(Group& group);
  void RecycleItems();
  Task<> CloseGap(Owner& picture, Task<> removal, std::vector<PictureGroupItem*> followers);
  void ResizeContent();
  void Lift(int offset);

  void ReportSelection();
  float CurrentItemBoundOffset() const;
  Routine UpdateContentPosition(Vec2 target);

  int PositionAt(const PointerData& pointer) const;
  void ReleaseHeldItem();

  PaletteLayout _layout;
  /// The swatch numbered k is at k - 1.
  std::vector<PictureGroupItem*> _availableItems;
  std::vector<PictureGroupItem*> _items;
  PictureGroupItem* _heldItem = nullptr;
  int _selectedIndex = kNone;
  int _bannerADOffset = 0;
  bool _touchEnabled = true;
  bool _animated = false;
  Task<> _poolReady;
  RoutineHandle _centring;
  /// Owns what ends with the picture: listening to its groups, and gaps that have yet to close.
  Owner _picture;
};

}  // namespace tessaly::gameplay
