/*
 * Tweens a dot between two fixed looks, one for the banner in the middle and one for the rest. A
 * new dot takes the defocused look at once, so its owner has to focus only one.
 */
#include "browse/banners/library_banner_indicator_item.h"

#include "engine/tween/tweens.h"
#include "shell/theme/theme.h"

namespace tessaly::browse {
namespace {

struct Look {
  Color color;
  Vec2 size;
};

constexpr Look kFocused{theme::kAccent, {28, 12}};
constexpr Look kDefocused{theme::kAccentPale, {13, 12}};

}  // namespace

LibraryBannerIndicatorItem::LibraryBannerIndicatorItem(Node& node)
    : Component(node), _indicatorImage(*node.Get<Image>()) {
  _indicatorImage.SetColor(kDefocused.color);
  node.SetSize(kDefocused.size);
}

void LibraryBannerIndicatorItem::SetFocused(bool focused) {
  const Look& look = focused ? kFocused : kDefocused;
  // Without this, a change still under way would go on setting the colour and size against the new
  // one.
  _focusChange.Kill();
  _focusChange = Sequence(*this)
                     .Append(TweenColor(_indicatorImage, look.color, 0.2f))
                     .Join(TweenSizeDelta(node(), look.size, 0.3f));
}

}  // namespace tessaly::browse
