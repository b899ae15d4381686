/*
 * Draws one tab from two nodes, a label and a pill in a lower layer, so that every change of
 * place, scale or visibility has to be applied to both. Focus and press animate separate factors,
 * and each step of either animation writes their product to both nodes. A click changes nothing
 * here: it only sends a request up the tree.
 */
#include "browse/library/library_category_item.h"

#include <utility>

#include "browse/library/library_messages.h"
#include "browse/library/library_view_model.h"
#include "engine/tween/tweens.h"
#include "frame/framework.h"
#include "platform/text/localization.h"
#include "shell/theme/theme.h"

namespace tessaly::browse {
namespace {

constexpr float kFocusScale = 1.1f;
constexpr float kFocusSeconds = 0.2f;
constexpr float kPressScale = 0.95f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

LibraryCategoryItem::LibraryCategoryItem(Node& node, int index, Text& label, Image& background)
    : EntityComponent(node), _index(index), _label(label), _background(background) {
  _label.SetColor(theme::kInkSoft);
  _background.SetAlpha(0);
}

void LibraryCategoryItem::RefreshContent() {
  _label.SetText(Framework::Model<LibraryViewModel>().categoryList[_index].language_name());
}

void LibraryCategoryItem::AdjustSizeAndPosition(float offsetX) {
  const float textWidth = _label.preferredWidth();
  // With text 100 wide and an offset of 65, the node is 105 wide and centred at 117.5. The pill is
  // 140 wide around the same centre, so it reaches 17.5 beyond the label on each side.
  node().SetSize({textWidth + 5, _label.preferredHeight()});
  _background.node().SetSize({textWidth + 40, 60});

  const Vec2 center(offsetX + node().size().x / 2, 0);
  node().SetAnchoredPosition(center);
  _background.node().SetAnchoredPosition(center);
}

void LibraryCategoryItem::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;

  using platform::Localization;
  _label.SetFont(
      Localization::Get().FontName(focused ? Localization::kFontBold : Localization::kFontRegular));
  _focusTween.Kill();
  _focusTween =
      Sequence(*this)
          .Append(TweenScaleFactor(_originalScale, focused ? kFocusScale : 1, kFocusSeconds))
          .Join(TweenColor(_label, focused ? theme::kWhite : theme::kInkSoft, kFocusSeconds))
          .Join(TweenAlpha(_background, focused ? 1 : 0, kFocusSeconds));
}

void LibraryCategoryItem::SetVisable(bool visable) {
  node().SetDrawn(visable);
  _background.node().SetDrawn(visable);
}

void LibraryCategoryItem::SetPressed(bool pressed) {
  _pressTween.Kill();
  _pressTween = TweenScaleFactor(_augmentedScale, pressed ? kPressScale : 1, kPressSeconds);
}

void LibraryCategoryItem::Click() {
  // The strip focuses a chosen tab only when its glide arrives, so a second tap before that still
  // sends a request, which LibraryView drops because the index is already current.
  if (_focused) return;

  CurrentCategoryIndexChanged request;
  request.targetIndex = _index;
  Bubble(request);
}

Tween LibraryCategoryItem::TweenScaleFactor(float& factor, float to, float seconds) {
  // The callback keeps a reference to the factor after this call returns, so the factor must be a
  // member, not a local.
  return TweenValue(*this, factor, to, seconds, [this, &factor](float value) {
    factor = value;
    node().SetScale(_originalScale * _augmentedScale);
    _background.node().SetScale(node().scale());
  });
}

}  // namespace tessaly::browse
