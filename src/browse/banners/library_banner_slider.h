#pragma once

#include <vector>

#include "browse/banners/banner_layout.h"
#include "frame/events/event_listener.h"
#include "shell/widgets/scroll_rect_adapter.h"

namespace tessaly::browse {

/// The library's endless carousel. It advances by itself, follows a drag and snaps to a banner. Its
/// strip has only enough items to cover the screen: after each banner of travel it jumps back and
/// the banners are dealt again. A VIP sees no banners that lead to the shop or the subscription.
/// With nothing to show it is empty and still.
class LibraryBannerSlider final : public shell::ScrollRectAdapter, public IGlobalEventListener {
 public:
  struct InitParam {
    float height = 0;
    /// From one banner to the next.
    float tabWidth = 0;
    float tabHeight = 0;
  };

  explicit LibraryBannerSlider(Node& node);

  /// Once, when `LibraryViewModel` is loaded.
  void Init(const InitParam& param);

  /// While hidden it holds no pictures and does not advance.
  void SetVisable(bool visable) override;

  /// The number of banners that it shows, and which of them is in the middle.
  int volume() const { return static_cast<int>(_filteredBannerList.size()); }
  int currentIndex() const { return _currentIndex; }

  /// A banner is reported as shown only while this is set.
  bool fullyPresentedInScreen = false;

 private:
  EventHandlerBindings GetHandlerBindings() override;
  /// Here and not in `LateUpdate`, so that the scroll view has measured the drag before a jump.
  void OnLayout() override;
  void OnPointerDownEvent(PointerDownEvent& event) override;
  void OnDragBeginEvent(DragBeginEvent& event) override;
  void OnDragContinueEvent(DragContinueEvent& event) override;
  void OnPointerUpEvent(PointerUpEvent& event) override;

  void DataRefreshed();
  void FilterBanners();
  void BuildStrip();
  void FillData();
  void ClearData();
  void Wrap();
  void LogBannerShow() const;

  void StartAutoSwipeAction();
  Routine AutoSwipe();
  /// Glides by a number of banners from where the strip rests; a negative one brings later banners.
  void StartMoveAction(int banners);
  Routine Move(float velocity);

  float contentX() const { return content().anchoredPosition().x; }

  BannerLayout _layout;
  InitParam _sizes;
  std::vector<content::Banner> _filteredBannerList;
  int _currentIndex = 0;
  /// An odd number of them, or none.
  std::vector<LibraryBannerItem*> _items;
  std::vector<LibraryBannerIndicatorItem*> _indicators;

  RoutineHandle _moveAction;
  RoutineHandle _autoSwipeAction;
  float _moveTargetX = 0;
  /// The player has touched the carousel, and gets one more interval to look at it.
  bool _cancelOnceAuto = false;
};

}  // namespace tessaly::browse
