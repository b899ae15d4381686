/*
 * Runs an endless carousel on a strip with a fixed number of items. `DataRefreshed` filters the
 * banners, builds items and dots anew and centres the strip. Whenever the strip has moved by a
 * whole pitch, `Wrap` shifts it back, changes `_currentIndex` to match and refills the items, so
 * the view stays the same. The timer and the release of a drag both move the strip through
 * `StartMoveAction`, and `Move` restarts the timer when it arrives. A strip that moves left, to a
 * negative x, goes to a higher index.
 */
#include "browse/banners/library_banner_slider.h"

#include <utility>

#include "browse/grid/scrolling.h"
#include "browse/library/library_view_model.h"
#include "economy/privileges/privilege_service.h"
#include "engine/async/wait.h"
#include "frame/boot/app_facts.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"
#include "frame/util/utils.h"
#include "shell/popups/popup_manager.h"

namespace tessaly::browse {
namespace {

constexpr ScrollSettings kEndless{
    .horizontal = true, .vertical = false, .movement = ScrollSettings::Movement::Unrestricted};

constexpr float kAutoSwipeSeconds = 5;
/// A release faster than this, in units per second, goes one banner further.
constexpr float kSwipeDetectThreshold = 500;
constexpr float kMoveSmoothTime = 0.1f;
/// Carries a move just past a whole banner, so that the wrap takes it.
constexpr float kOvershoot = 0.001f;
/// Items are wider than their pitch, because the neighbours are drawn smaller.
constexpr float kItemWidthShare = 1.05f;

}  // namespace

LibraryBannerSlider::LibraryBannerSlider(Node& node)
    : ScrollRectAdapter(MakeScrollable(node, kEndless)),
      _layout(BuildBannerLayout(node, content())) {}

void LibraryBannerSlider::Init(const InitParam& param) {
  Framework::Service<GlobalEventService>().AddListener(*this);
  // The sizes must be in place before `DataRefreshed`, which lays out the strip with them.
  _sizes = param;
  DataRefreshed();
  StartAutoSwipeAction();
  LogBannerShow();
}

EventHandlerBindings LibraryBannerSlider::GetHandlerBindings() {
  return {Bind<PrivilegeStateChanged>(&LibraryBannerSlider::DataRefreshed)};
}

void LibraryBannerSlider::SetVisable(bool visable) {
  // A repeated call must not restart the timer or report the same banner again.
  if (visable == this->visable()) return;

  ScrollRectAdapter::SetVisable(visable);
  visable ? FillData() : ClearData();
  StartAutoSwipeAction();
  LogBannerShow();
}

void LibraryBannerSlider::DataRefreshed() {
  _autoSwipeAction.Stop();
  _moveAction.Stop();
  // The exchange empties the member before the first node is destroyed, so it never holds a
  // pointer to an item that is gone.
  for (LibraryBannerItem* item : std::exchange(_items, {})) item->node().Destroy();
  for (LibraryBannerIndicatorItem* dot : std::exchange(_indicators, {})) dot->node().Destroy();

  FilterBanners();
  _currentIndex = 0;
  node().SetSize({Framework::Service<ResolutionManager>().CurrentResolution().x, _sizes.height});
  content().SetAnchoredX(0);
  if (volume() == 0) return;

  BuildStrip();
  if (visable()) FillData();
  _indicators[_currentIndex]->SetFocused(true);
}

void LibraryBannerSlider::FilterBanners() {
  _filteredBannerList.clear();
  for (const content::Banner& banner : Framework::Model<LibraryViewModel>().bannerList) {
    // A VIP gets no banners that lead to the shop or the subscription. A change of privileges
    // filters the list afresh.
    const bool sells =
        banner.linkType == BannerLinkType::Shop || banner.linkType == BannerLinkType::Subscribe;
    if (!sells || !economy::IsVip()) _filteredBannerList.push_back(banner);
  }
}

void LibraryBannerSlider::BuildStrip() {
  const auto [height, tabWidth, tabHeight] = _sizes;
  const int covering = CeilToInt(node().size().x / tabWidth);
  // The count is always odd, so that one item is in the middle, and it leaves items to spare on
  // both sides. A node 1000 wide with a pitch of 400 needs 3 to cover it and gets 5; one that
  // needs 4 gets 7.
  const int itemNumber = covering + (covering % 2 == 0 ? 3 : 2);
  content().SetSize({tabWidth * itemNumber, tabHeight + (AppFacts::IsLandscape() ? 28 : 10)});
  for (int i = 0; i < itemNumber; ++i) {
    _items.push_back(&_layout.AddItem(i - itemNumber / 2, {tabWidth * (i + 0.5f), -height / 2},
                                      {tabWidth * kItemWidthShare, tabHeight}));
  }

  // The items are centred at half the height, so this is their lower edge: 300 and 260 give 280.
  _layout.PutIndicatorsBelow((height + tabHeight) / 2);
  for (int i = 0; i < volume(); ++i) _indicators.push_back(&_layout.AddIndicator());
}

// With 5 items, 3 banners and a current index of 0 the count starts at -2, and the items show 1,
// 2, 0, 1, 2. Without banners there are no items either, so the modulus is never 0.
void LibraryBannerSlider::FillData() {
  int index = _currentIndex - static_cast<int>(_items.size()) / 2;
  for (LibraryBannerItem* item : _items) {
    item->SetData(_filteredBannerList[Utils::Mod(index++, volume())]);
  }
}

void LibraryBannerSlider::ClearData() {
  for (LibraryBannerItem* item : _items) item->SetData(std::nullopt);
}

void LibraryBannerSlider::OnLayout() {
  // Wrapping comes first, so that the distances are taken from where the strip ends up.
  Wrap();
  if (!visable()) return;
  for (LibraryBannerItem* item : _items) item->FollowDistance();
}

void LibraryBannerSlider::Wrap() {
  if (volume() == 0 || std::abs(contentX()) < _sizes.tabWidth) return;

  // `fmod` keeps the sign. With a pitch of 400 and x at -810 the rest is -10 and `travelled` is
  // -2, so the index rises by 2.
  const float rest = std::fmod(contentX(), _sizes.tabWidth);
  const int travelled = RoundToInt((contentX() - rest) / _sizes.tabWidth);
  _indicators[_currentIndex]->SetFocused(false);
  _currentIndex = Utils::Mod(_currentIndex - travelled, volume());
  _indicators[_currentIndex]->SetFocused(true);
  if (visable()) FillData();

  content().SetAnchoredX(rest);
  // The target shifts with the strip, so a move under way keeps the distance it has left.
  _moveTargetX -= _sizes.tabWidth * travelled;
  // A drag in progress is begun anew, so that it counts from the shifted strip.
  if (scrollRect().dragging()) scrollRect().BeginDrag(_previousUiPointerEvent);
}

void LibraryBannerSlider::LogBannerShow() const {
  if (volume() == 0 || !fullyPresentedInScreen || !visable()) return;
  if (!Framework::Service<shell::PopupManager>().noVisiblePopup()) return;

  const content::Banner& banner = _filteredBannerList[_currentIndex];
  Fire(BannerShown{.linkType = banner.linkType, .source = banner.uri, .position = banner.index});
}

void LibraryBannerSlider::StartAutoSwipeAction() {
  _autoSwipeAction.Stop();
  if (visable() && volume() > 0) _autoSwipeAction = StartRoutine(AutoSwipe());
}

Routine LibraryBannerSlider::AutoSwipe() {
  while (true) {
    co_await Delay(kAutoSwipeSeconds);
    // After a drag or a release one turn is skipped, and the exchange clears the flag for the
    // next. Moving by -1 brings in the next banner.
    if (!std::exchange(_cancelOnceAuto, false)) StartMoveAction(-1);
  }
}

void LibraryBannerSlider::StartMoveAction(int banners) {
  _moveAction.Stop();
  // The target counts from the centred strip, not from where it is now, so 0 banners brings it
  // back to the middle.
  _moveTargetX = (_sizes.tabWidth + kOvershoot) * banners;
  _moveAction = StartRoutine(Move(scrollRect().velocity().x));
}

Routine LibraryBannerSlider::Move(float velocity) {
  while (std::abs(_moveTargetX - contentX()) >= 1) {
    co_await NextFrame();
    content().SetAnchoredX(
        SmoothDamp(contentX(), _moveTargetX, velocity, kMoveSmoothTime, kInfinity, Time::delta()));
  }
  // The overshoot in the target lets `Wrap` count the whole banner, and the log comes after it to
  // report the new index.
  content().SetAnchoredX(_moveTargetX);
  StartAutoSwipeAction();
  Wrap();
  LogBannerShow();
}

void LibraryBannerSlider::OnPointerDownEvent(PointerDownEvent& event) {
  ScrollRectAdapter::OnPointerDownEvent(event);
  _moveAction.Stop();
  // The timer stays off while the strip is held, and starts again when the move that follows the
  // release is over.
  _autoSwipeAction.Stop();
  Wrap();
}

void LibraryBannerSlider::OnDragBeginEvent(DragBeginEvent& event) {
  if (volume() == 0) return;

  ScrollRectAdapter::OnDragBeginEvent(event);
  _cancelOnceAuto = true;
  Wrap();
}

void LibraryBannerSlider::OnDragContinueEvent(DragContinueEvent& event) {
  ScrollRectAdapter::OnDragContinueEvent(event);
  _cancelOnceAuto = true;
}

void LibraryBannerSlider::OnPointerUpEvent(PointerUpEvent&) {
  if (volume() == 0) return;

  Wrap();
  const float velocity = scrollRect().velocity().x;
  const int fling = std::abs(velocity) <= kSwipeDetectThreshold ? 0 : velocity > 0 ? 1 : -1;
  const auto nearest = static_cast<int>(std::lround(contentX() / _sizes.tabWidth));
  // With a pitch of 400, a release at -150 and a velocity of -800 gives 0 - 1 = -1, the next
  // banner; a slow one gives 0 and goes back. The call must precede `StopMovement`, because it
  // reads the velocity to start the move with.
  StartMoveAction(nearest + fling);
  scrollRect().StopMovement();
  _cancelOnceAuto = true;
}

}  // namespace tessaly::browse
