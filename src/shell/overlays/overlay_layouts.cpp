/*
 * Builds the node trees of the toast and of the touch mask, and returns the parts that their views
 * animate. Neither hides itself here: the views switch their nodes off after building.
 */
#include "shell/overlays/overlay_layouts.h"

#include "shell/fitting/fitters.h"
#include "shell/theme/builders.h"

namespace tessaly::shell {

ToastLayout ToastLayout::Build(Node& root) {
  ui::Fill().ApplyTo(root);
  // The width of 0 is only a start, since the line layout below fits the pill to its content.
  const ui::Placement place = ui::At(Anchor::kBottom, {0, 300}, {0, 88}).PivotedInCenter();
  Node& pill = ui::Box(root, "Content", place, theme::kInk, theme::kPillRadius).node();
  pill.Add<LineLayout>(LineSettings{.direction = LineSettings::Direction::Row,
                                    .spacing = 18,
                                    .padding = {.left = 26, .right = 38},
                                    .fitContent = true});
  // Braced initializers run in order, so the icon becomes a child of the pill before the message
  // and comes first in the row.
  return {
      .group = root.Add<CanvasGroup>(),
      .contentRect = pill,
      .typeIcon = ui::Art(pill, "Icon", ui::Centered({44, 44}), "ui/info"),
      .uiText = ui::HugText(ui::Label(pill, "Message", ui::Centered({0, 44}), "",
                                      theme::kBody.Bold().Tinted(theme::kWhite))),
  };
}

TouchMaskLayout TouchMaskLayout::Build(Node& root) {
  root.Add<FullScreenFitter>();
  root.SetHitTarget(true);
  // Fully transparent, so that the root can catch touches without dimming the screen.
  Image& mask = ui::Box(root, "Mask", ui::Fill(), {0, 0, 0, 0});

  Node& ground = ui::Group(root, "Sign", ui::Centered(Vec2(0), {0, -50}));
  Text& label = ui::Label(ground, "Label", ui::At(Anchor::kTop, {0, -2}, {500, 56}),
                          ui::Term("Common/Loading"), theme::kTitle.Tinted(theme::kWhite));
  return {
      .mask = mask,
      .label = label,
      .textModifier = label.node().Add<CircleText>(),
      .loadingImage = ui::Art(ground, "Drop", ui::At(Anchor::kBottom, {}, {}), "ui/drop"),
  };
}

}  // namespace tessaly::shell
