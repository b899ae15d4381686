/*
 * Lays the tabs out from left to right in a scrolling strip, hides those out of view and glides
 * the current one towards the middle. Init has to come first, as it makes the tabs. A press
 * remembers the tab under it, and release and click act on that tab; the category it asks for
 * comes back through ChangeCurrentIndex.
 */
#include "browse/library/library_category_slider.h"

#include "browse/grid/scrolling.h"
#include "browse/library/library_view_model.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::browse {
namespace {

constexpr float kCentringSmoothTime = 0.15f;
constexpr float kCentringMaxSpeed = 4000;
/// How far to the left of its label a tab can be hit.
constexpr float kHitReach = 25;
/// How far a tab's pill can reach beyond its label.
constexpr float kPillReach = 40;

}  // namespace

LibraryCategorySlider::LibraryCategorySlider(Node& node)
    : ScrollRectAdapter(MakeScrollable(node, kSideways)),
      _layout(BuildLibraryCategoryLayout(node, content())) {
  Handle<ClickEvent>(&LibraryCategorySlider::OnClickEvent);
}

void LibraryCategorySlider::Init(const InitParam& param) {
  const float width = Framework::Service<ResolutionManager>().CurrentResolution().x;
  // The bar and the viewport get their sizes before RefreshContent, which reads the viewport's
  // size to fit the content.
  node().parent()->Place(Anchor::kBottomLeft, Vec2(0), {width, param.height});
  node().Stretch({.left = param.maskPadding, .right = param.maskPadding});
  _itemMargin = param.itemMargin;
  // The padding is given from the side of the bar, but the content starts where the mask does: 65
  // with a mask of 30 leaves 35.
  _contentPadding = param.contentPadding - param.maskPadding;

  for (int index = 0; index < param.volume; ++index) _items.push_back(&_layout.AddTab(index));
  RefreshContent();
  if (!_items.empty()) _items.front()->SetFocused(true);
  Framework::Model<LibraryViewModel>().categoryList.AddHandler(*this,
                                                               [this](auto&) { RefreshContent(); });
}

void LibraryCategorySlider::ChangeCurrentIndex(int index) {
  // An index out of range throws here, before any state has changed.
  LibraryCategoryItem& item = *_items.at(index);
  _items[_currentIndex]->SetFocused(false);
  _currentIndex = index;
  scrollRect().StopMovement();

  const float width = node().size().x;
  // A tab from 600 to 700 in a viewport of 1000 gives -150, which brings its middle to 500. If the
  // content is only 1100 wide, the target stops at -100, so that no gap opens at the right end.
  const float centred = (width - item.left() - item.right()) / 2;
  const float target = std::min(0.0f, std::max(centred, width - content().size().x));
  // Stopped first, so that two glides never pull at the content together.
  _contentMoveAction.Stop();
  _contentMoveAction =
      StartRoutine(GlideContent(content(), {target, kCentringSmoothTime, kCentringMaxSpeed},
                                [&item] { item.SetFocused(true); }));
}

void LibraryCategorySlider::SetBackgroundAlpha(float alpha) {
  const float raised = alpha == 1 ? 1 : 0;
  _layout.backgroundNoShadow.SetAlpha(1 - raised);
  _layout.backgroundShadow.SetAlpha(raised);
}

void LibraryCategorySlider::OnLayout() {
  const float x = content().anchoredPosition().x;
  // An unchanged position needs no new culling. RefreshContent empties the stored value to force a
  // pass when the tabs themselves have moved.
  if (std::exchange(_lastContentPosX, x) == x) return;

  for (LibraryCategoryItem* item : _items) {
    item->SetVisable(x + item->right() > -kPillReach &&
                     x + item->left() < node().size().x + kPillReach);
  }
}

void LibraryCategorySlider::OnPointerDownEvent(PointerDownEvent& event) {
  ScrollRectAdapter::OnPointerDownEvent(event);
  // A press that misses every tab stores null, which also forgets the tab of the press before.
  _cachedTouchHitItem = ItemAt(content().ToLocal(event.pointerData.position).x);
  if (_cachedTouchHitItem) _cachedTouchHitItem->SetPressed(true);
}

void LibraryCategorySlider::OnPointerUpEvent(PointerUpEvent& event) {
  ScrollRectAdapter::OnPointerUpEvent(event);
  if (_cachedTouchHitItem) _cachedTouchHitItem->SetPressed(false);
}

void LibraryCategorySlider::OnClickEvent() {
  if (_cachedTouchHitItem) _cachedTouchHitItem->Click();
}

void LibraryCategorySlider::RefreshContent() {
  float x = _contentPadding;
  for (LibraryCategoryItem* item : _items) {
    item->RefreshContent();
    item->AdjustSizeAndPosition(x);
    x = item->right() + _itemMargin;
  }
  // The loop leaves one margin too many behind the last tab. Two tabs of 100 with padding 35 and
  // margin 48 end at x = 331, and the content needs 331 - 48 + 35 = 318.
  content().SetSize(
      {std::max(node().size().x, x - _itemMargin + _contentPadding), node().size().y});
  _lastContentPosX.reset();
}

LibraryCategoryItem* LibraryCategorySlider::ItemAt(float x) const {
  for (LibraryCategoryItem* item : _items) {
    if (x > item->left() - kHitReach && x < item->right()) return item;
  }
  return nullptr;
}

}  // namespace tessaly::browse
