/*
 * Shows a picture's colour groups as a scrolling row of pooled swatches and tracks which one is
 * selected. BuildPool makes the swatches over many frames; SetPlans then takes the ones it needs,
 * and RecycleItems puts them back. _items holds the shown swatches from left to right, and
 * _selectedIndex is a place in it, not a group number. Taps, long presses and removals can change
 * the selection, and ReportSelection announces it. Work bound to _picture, the listening and the
 * closing of gaps, ends before swatches are reused.
 */
#include "gameplay/palette/picture_group_list_view.h"

#include <stdexcept>

#include "economy/privileges/privilege_service.h"
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/stage.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/gestures/banner_offset.h"
#include "gameplay/hud/hud_messages.h"
#include "gameplay/model/play_model.h"
#include "images/atlas/atlas_font_builder.h"

namespace tessaly::gameplay {
namespace {

constexpr int kSwatchesPerFrame = 2;
constexpr float kItemSize = 120;
/// Before the first slot, and after the last.
constexpr float kPadding = 20;
constexpr float kStripY = 7;
constexpr float kBucketY = 293.7f;

float ProgressOf(const Group& group) {
  // A group without regions counts as done, which also avoids dividing by zero; 3 of 4 filled
  // gives 0.75.
  return group.regions.empty() ? 1 : static_cast<float>(group.fillCount()) / group.regions.size();
}

}  // namespace

PictureGroupListView::PictureGroupListView(Node& node, const PaletteLayout& layout)
    : ScrollRectAdapter(node), _layout(layout) {
  Handle<ClickEvent>(&PictureGroupListView::OnClickEvent);
  Lift(0);
  _poolReady = BuildPool();
  ListenWhenReady(*this);
}

EventHandlerBindings PictureGroupListView::GetHandlerBindings() {
  return {Bind<BannerADRectRefresh>(&PictureGroupListView::OnBannerADRectRefresh)};
}

Task<> PictureGroupListView::BuildPool() {
  const std::string font = content().Add<images::AtlasFontBuilder>().atlasFont();
  for (int index = 1; index <= kPoolSize; ++index) {
    // Swatches start inactive, and RecycleItems takes an active node as the sign of one in use.
    Node& swatch = content().AddChild(fmt::format("Swatch{}", index), /*active=*/false);
    _availableItems.push_back(&swatch.Add<PictureGroupItem>(index, font));
    if (index % kSwatchesPerFrame == 0) co_await NextFrame();
  }
}

void PictureGroupListView::SetPlans(const std::vector<Group*>& plans) {
  RecycleItems();
  // While the content is inactive, SetProgress shows each ring at its value at once instead of
  // growing it from the start.
  content().SetActive(false);
  for (Group* group : plans) AddItem(*group);
  content().SetActive(true);

  _bannerADOffset = 0;
  ResizeContent();
  _selectedIndex = 0;
  ReportSelection();
}

void PictureGroupListView::AddItem(Group& group) {
  // The bound is the number of swatches built so far, so a valid number can throw too if poolReady
  // has not completed.
  if (group.index < 1 || group.index > std::ssize(_availableItems)) {
    throw std::out_of_range(fmt::format("Cached plan items out of range:{}", group.index));
  }
  PictureGroupItem& item = *_availableItems[group.index - 1];
  // _items does not yet hold this swatch, so its size is the slot: the first centre is at 20 + 120
  // × 0.5 = 80, the second at 200.
  item.node().SetAnchoredPosition(
      {kPadding + kItemSize * (_items.size() + 0.5f), -node().size().y / 2});
  item.node().SetSiblingIndex(group.index - 1);
  item.node().SetActive(true);
  item.SetVisable(true);
  item.SetFillColor(group.color);
  item.SetProgress(ProgressOf(group));
  _items.push_back(&item);

  group.stateChangeListeners.Connect(
      _picture, [&item, &group](auto&) { item.SetProgress(ProgressOf(group)); });
}

void PictureGroupListView::Reset() {
  RecycleItems();
  content().SetActive(true);
  _selectedIndex = 0;
  SetTouchEnabled(true);
  SetAnimated(false);
  ResizeContent();
}

void PictureGroupListView::RecycleItems() {
  _picture.EndWork();
  _centring.Stop();
  // Goes through the pool, not _items, because a removed swatch has left _items while its node is
  // still active.
  for (PictureGroupItem* item : _availableItems) {
    if (!item->node().active()) continue;
    item->ResetState();
    item->node().SetActive(false);
  }
  _items.clear();
  _heldItem = nullptr;
  content().SetAnchoredPosition(Vec2(0));
}

void PictureGroupListView::RemoveSelectedItem(bool autoSwitch) {
  PictureGroupItem* removed = selectedItem();
  if (!removed) return;
  // Else lifting the finger would start a scale tween against the removal animation.
  if (_heldItem == removed) _heldItem = nullptr;

  // Those that must move up are noted now: by the time they do, more may have been removed.
  const auto next = _items.erase(_items.begin() + _selectedIndex);
  std::vector followers(next, _items.end());
  ResizeContent();

  Task<> removal;
  if (Framework::globalConfig().remote_ColoringEffect.is_brush_open()) {
    removal = removed->PlayRemoveAnimation();
  } else {
    removed->SetVisable(false);
  }
  CloseGap(_picture, std::move(removal), std::move(followers)).Detach();

  const int last = static_cast<int>(_items.size()) - 1;
  // The right neighbour has moved into the freed index. With three swatches, removing index 0
  // keeps 0, and removing index 2 gives min(2, 1) = 1. Removing the only swatch gives -1, which is
  // kNone.
  _selectedIndex = autoSwitch ? std::min(_selectedIndex, last) : kNone;
  ReportSelection();
}

Task<> PictureGroupListView::CloseGap(Owner&, Task<> removal,
                                      std::vector<PictureGroupItem*> followers) {
  // The wait belongs to _picture, so RecycleItems ends it and no late offset reaches a swatch that
  // was placed anew.
  co_await removal;
  for (PictureGroupItem* item : followers) item->AddXOffset(-kItemSize);
}

void PictureGroupListView::ResizeContent() {
  const Vec2 strip = node().size();
  // Three swatches need 2 × 20 + 120 × 3 = 400; a wider strip sets the width instead, so the
  // content is never narrower than the strip.
  content().SetSize({std::max(strip.x, 2 * kPadding + kItemSize * _items.size()), strip.y});
  scrollRect().StopMovement();
  Lift(economy::IsVip() ? 0 : _bannerADOffset);
}

void PictureGroupListView::OnBannerADRectRefresh(const BannerADRectRefresh& event) {
  _bannerADOffset = BannerOffset(event.bannerHeight);
  Log::Info("[Banner]Max返回高度：{}, 安全区高度：{}, 最终偏移高度：{}", event.bannerHeight,
            Stage::Get().safeArea().min.y, _bannerADOffset);
  Lift(_bannerADOffset);
}

void PictureGroupListView::Lift(int offset) {
  _layout.bar.SetAnchoredPosition({0, offset + kStripY});
  _layout.bucketFillAnimation.SetAnchoredPosition({0, offset + kBucketY});
}

PictureGroupItem* PictureGroupListView::selectedItem() const {
  // The index may be kNone, or 0 with no items after Reset, so it is checked at each use.
  const bool any = _selectedIndex >= 0 && _selectedIndex < std::ssize(_items);
  return any ? _items[_selectedIndex] : nullptr;
}

void PictureGroupListView::SetSelectedIndex(int index) {
  if (index < 0 || index == _selectedIndex || index >= std::ssize(_items)) return;
  // Must run before the index changes, because selectedItem reads it.
  if (PictureGroupItem* previous = selectedItem()) previous->Unselect();
  _selectedIndex = index;
  ReportSelection();

  if (const float offset = CurrentItemBoundOffset(); offset != 0) {
    _centring.Stop();
    _centring = StartRoutine(UpdateContentPosition(content().anchoredPosition() + Vec2(offset, 0)));
  }
}

void PictureGroupListView::SelectGroupByLongPress(const Group& targetGroup) {
  // Removals shift positions, so the group number has to be looked up.
  const auto found = std::ranges::find(_items, targetGroup.index, &PictureGroupItem::index);
  if (found == _items.end() || *found == selectedItem()) return;
  Fire(ViberatePhone{});
  SetSelectedIndex(static_cast<int>(found - _items.begin()));
}

void PictureGroupListView::autoSelectNextItem() {
  if (!selectedItem()) SetSelectedIndex(0);
}

void PictureGroupListView::ReportSelection() {
  PictureGroupItem* item = selectedItem();
  if (!item) return;
  item->Select();
  Bubble(GameViewPlanItemFocused{{}, item->index()});
}

/// How far the content must move for the selected swatch to be wholly in view.
float PictureGroupListView::CurrentItemBoundOffset() const {
  const PictureGroupItem* item = selectedItem();
  if (!item) return 0;
  const float x = item->node().anchoredPosition().x + content().anchoredPosition().x;
  // With a strip 1080 wide, content at 0 and a swatch centre at 1160, overRight is 1160 + 60 -
  // 1080 = 140, so the content must move by -140. An overhang of up to 1 unit counts as in view,
  // which lets the damped move come to an end.
  const float overLeft = kItemSize / 2 - x;
  const float overRight = x + kItemSize / 2 - node().size().x;
  if (overLeft > 1) return overLeft;
  return overRight > 1 ? -overRight : 0;
}

Routine PictureGroupListView::UpdateContentPosition(Vec2 target) {
  Vec2 velocity(0);
  while (true) {
    const Vec2 position = content().anchoredPosition();
    // With content 1240 wide in a strip of 1080, x may run from -160 to 0. Beyond that, or during
    // a drag, the routine lets go.
    const bool outOfBounds = position.x > 0 || position.x + content().size().x < node().size().x;
    if (_dragging) co_return Log::Info("1");
    if (outOfBounds) co_return Log::Info("2");
    if (CurrentItemBoundOffset() == 0) co_return Log::Info("3");

    content().SetAnchoredPosition(
        SmoothDamp(position, target, velocity, 0.5f, kInfinity, Time::delta()));
    co_await NextFrame();
  }
}

void PictureGroupListView::SetTouchEnabled(bool enabled) {
  _touchEnabled = enabled;
  _layout.raycaster.SetBlocksTouches(interactive());
}

void PictureGroupListView::SetAnimated(bool animated) {
  _animated = animated;
  _layout.raycaster.SetBlocksTouches(interactive());
}

/// Goes by where the swatches are seen, which is not their slot while a gap has yet to close.
int PictureGroupListView::PositionAt(const PointerData& pointer) const {
  const float x = content().ToLocal(pointer.position).x;
  const auto found = std::ranges::find_if(_items, [x](const PictureGroupItem* item) {
    const float left = item->node().anchoredPosition().x - kItemSize / 2;
    // The left edge counts and the right does not, so neighbouring slots share no point: a centre
    // at 200 takes x from 140 up to, but not including, 260.
    return x >= left && x < left + kItemSize;
  });
  return found == _items.end() ? kNone : static_cast<int>(found - _items.begin());
}

void PictureGroupListView::OnClickEvent(const ClickEvent& event) {
  if (interactive()) SetSelectedIndex(PositionAt(event.pointerData));
}

void PictureGroupListView::OnPointerDownEvent(PointerDownEvent& event) {
  ScrollRectAdapter::OnPointerDownEvent(event);
  ReleaseHeldItem();
  const int position = PositionAt(event.pointerData);
  if (!interactive() || position == kNone) return;
  _heldItem = _items[position];
  _heldItem->Hold();
}

void PictureGroupListView::OnPointerUpEvent(PointerUpEvent&) {
  // A tap has no end of a drag to clear this, and would keep selections from scrolling into view.
  _dragging = false;
  ReleaseHeldItem();
}

void PictureGroupListView::OnDragBeginEvent(DragBeginEvent& event) {
  ScrollRectAdapter::OnDragBeginEvent(event);
  ReleaseHeldItem();
}

void PictureGroupListView::ReleaseHeldItem() {
  // The pointer is cleared as it is read, so a second call does nothing.
  if (PictureGroupItem* item = std::exchange(_heldItem, nullptr)) item->Release();
}

}  // namespace tessaly::gameplay
