/*
 * Builds the node tree of the category bar: two backgrounds that take turns, a masked viewport
 * with a fade at each side, and two layers in the scrolled content. Tabs are added afterwards,
 * each with its pill in one layer and its label in the other.
 */
#include "browse/library/library_category_layout.h"

#include "engine/scene/rect_mask.h"
#include "shell/theme/builders.h"

namespace tessaly::browse {
namespace {

constexpr float kSheetRadius = 36;
constexpr float kShadowDepth = 18;
constexpr Vec2 kFadeSize{16, 72};

/// Lets the tabs melt into the bar at one side of the viewport.
void EdgeFade(Node& viewport, Vec2 side) {
  const float inward = side == Anchor::kLeft ? 1 : -1;
  // The size is passed with its sides swapped because the node is then turned by a quarter: 72 by
  // 16 becomes 16 by 72.
  Node& fade = ui::Group(viewport, "Fade",
                         {side, side, Anchor::kTop, {-inward, 0}, {kFadeSize.y, kFadeSize.x}});
  fade.Add<Image>(theme::GetSprite("ui/gradient"), theme::kBackground);
  fade.SetRotation(90 * inward);
}

}  // namespace

// Pill and tab share one placement, so LibraryCategoryItem can give both the same anchored
// position.
LibraryCategoryItem& LibraryCategoryLayout::AddTab(int index) const {
  constexpr ui::Placement kOnLine{Anchor::kLeft, Anchor::kLeft, Anchor::kCenter, {}, {}};
  Image& pill = ui::Box(backgroundLayer, "Pill", kOnLine, theme::kAccent, theme::kPillRadius);
  Node& tab = ui::Group(textLayer, "CategoryTab" + std::to_string(index), kOnLine);
  Text& label = tab.Add<Text>("", theme::kBody.size, theme::kInkSoft, theme::kBody.font);
  return tab.Add<LibraryCategoryItem>(index, label, pill);
}

LibraryCategoryLayout BuildLibraryCategoryLayout(Node& viewport, Node& content) {
  Node& bar = *viewport.parent();
  // At rest the bar is the rounded top of the sheet that the pictures lie on.
  Node& flat = ui::Box(bar, "Flat", ui::Fill(), theme::kBackground, kSheetRadius).node();
  Node& raised = ui::Box(bar, "Raised", ui::Fill(), theme::kBackground).node();
  ui::Group(raised, "Shadow", ui::Bottom(-kShadowDepth, kShadowDepth))
      .Add<Image>(theme::GetSprite("ui/gradient"), theme::kShadow);

  // The backgrounds were added to the bar after the viewport, and would cover the tabs if it
  // stayed before them.
  viewport.SetAsLastSibling();
  ui::Touchable(viewport).Add<RectMask>();
  EdgeFade(viewport, Anchor::kLeft);
  EdgeFade(viewport, Anchor::kRight);
  // Initializers run in the order written, so the pills' layer is created before the labels' and
  // lies beneath it.
  return {
      .backgroundNoShadow = flat.Add<CanvasGroup>(),
      .backgroundShadow = raised.Add<CanvasGroup>(0.0f),
      .backgroundLayer = ui::Group(content, "Backgrounds"),
      .textLayer = ui::Relay(ui::Group(content, "Labels")),
  };
}

}  // namespace tessaly::browse
