/*
 * Slides a bar between two heights and fades it and its shadow on the way. SetVisible acts only on
 * a change and ends the running sequence first, so a reversal sets out from wherever the bar is.
 */
#include "shell/widgets/gallery_view_header_background.h"

#include "engine/tween/tweens.h"
#include "shell/theme/builders.h"

namespace tessaly::shell {
namespace {

constexpr float kOverhang = 600;
constexpr float kShownY = kOverhang;
constexpr float kShadowHeight = 20;

Image& AddShadow(Node& bar) {
  return ui::Group(bar, "Shadow", ui::Bottom(-kShadowHeight, kShadowHeight))
      .Add<Image>(theme::GetSprite("ui/header_shadow"), theme::kWhite.WithAlpha(0));
}

}  // namespace

GalleryViewHeaderBackground::GalleryViewHeaderBackground(Node& node, float headerHeight)
    : Component(node),
      _shadow(AddShadow(node)),
      _background(ui::Box(node, "Background", ui::Fill(), theme::kWhite.WithAlpha(0))) {
  // The size has to be set before hiddenY reads it.
  ui::Top(0, kOverhang + headerHeight).ApplyTo(node);
  node.SetAnchoredY(hiddenY());
}

void GalleryViewHeaderBackground::SetVisible(bool visible) {
  if (std::exchange(_visible, visible) == visible) return;
  KillTweens(*this);
  visible ? Show() : Hide();
}

void GalleryViewHeaderBackground::Show() {
  Sequence(*this)
      .Append(TweenAnchoredY(node(), kShownY, 0.4f).SetEase(Ease::OutBack))
      .Join(TweenAlpha(_background, 1, 0.1f))
      .Insert(0.1f, TweenAlpha(_shadow, 1, 0.1f));
}

void GalleryViewHeaderBackground::Hide() {
  // The shadow goes first; the bar itself fades out just as the move ends, at 0.3 s.
  Sequence(*this)
      .Append(TweenAnchoredY(node(), hiddenY(), 0.3f).SetEase(Ease::InBack))
      .Join(TweenAlpha(_shadow, 0, 0.1f))
      .Insert(0.1f, TweenAlpha(_background, 0, 0.2f));
}

float GalleryViewHeaderBackground::hiddenY() const {
  // With a header of 112 the node is 712 high and this is 722, against 600 when shown: the lower
  // edge rests 10 above the parent's top.
  return kShownY + node().size().y - kOverhang + 10;
}

}  // namespace tessaly::shell
