/*
 * Builds the node trees of the placeholder banner and of the placeholder screen, and returns
 * references to the parts that the caller changes later. It handles no input, and the title,
 * message, seconds and icon start without text. The references point into the tree below the given
 * parent, so a layout must not be used after those nodes are gone.
 */
#include "economy/ads/placeholder_ad_layout.h"

#include "shell/theme/screens.h"

namespace tessaly::economy {
namespace {

/// The mark that tells an advertisement from the game.
void AdBadge(Node& parent, const ui::Placement& place) {
  Node& badge = ui::Box(parent, "AdBadge", place, theme::kLilac, theme::kPillRadius).node();
  ui::Label(badge, "Label", ui::Fill(), ui::Term("Ads/Badge"),
            theme::kCaption.Bold().Tinted(theme::kWhite));
}

}  // namespace

PlaceholderBannerLayout BuildPlaceholderBanner(Node& parent) {
  Node& root = ui::Group(parent, "AdBannerLayer");
  Image& background = ui::Box(ui::SafeArea(root), "AdBanner", ui::Bottom(0, 0), theme::kWhite);
  Node& strip = ui::Touchable(background.node());

  // The same colour as the skirt below it, so that the two look like one surface.
  ui::Box(strip, "Face", ui::Fill(), theme::kWell);
  // Its colour runs on under a gesture bar, to the edge of the screen.
  ui::Box(strip, "Skirt", {Anchor::kBottom, Anchor::kBottom, Anchor::kTop, {}, {}}, theme::kWell)
      .node()
      .Add<shell::SafeAreaBottomOverflowFitter>();
  Node& row = ui::Row(strip, "Row", ui::Fill(), 16);
  AdBadge(row, ui::Centered({64, 38}));
  ui::HugText(ui::Label(row, "Label", ui::Centered({400, 40}), ui::Term("Ads/Banner"),
                        theme::kBody.Tinted(theme::kInkSoft)));
  return {root, background, strip};
}

PlaceholderScreenLayout BuildPlaceholderScreen(Node& parent) {
  Node& root = ui::Group(parent, "AdScreen");
  // Backdrop and waves hang on the root, outside the safe area that holds the card and the cross.
  ui::Backdrop(root, theme::kBackground);
  ui::Waves(root);
  Node& safe = ui::SafeArea(root);

  Node& card =
      ui::Card(safe, "AdCard", ui::Centered({theme::kDialogWidth, 600}), theme::kDialogRadius);
  ui::PopIn(ui::Touchable(card));
  AdBadge(card, ui::At(Anchor::kTopLeft, {32, -32}, {64, 38}));

  Node& dial = ui::Group(card, "Dial", ui::At(Anchor::kTop, {0, -90}, {240, 240}));
  ui::Art(dial, "Track", ui::Fill(), "ui/ring", theme::kAccentWash);
  // The same picture as the track and in the same place. Filled to 0.25, it covers the quarter
  // from the top to three o'clock, and the track shows in the rest.
  Image& ring = ui::Art(dial, "Ring", ui::Fill(), "ui/ring", theme::kAccent);
  ring.SetFill(FillMethod::Clockwise, FillOrigin::Top);

  // Measured from the top right corner, a negative offset on both axes moves the button inwards,
  // to the left and down.
  const ui::Placement corner =
      ui::At(Anchor::kTopRight, Vec2(-theme::kMargin), theme::kIconButtonSize);
  // The initialisers run in the order written, so the children are also added in that order. The
  // cross is a child of the safe area and not of the card, which keeps it in the corner of the
  // screen whatever the size of the card.
  return {
      .root = root,
      .card = card,
      .title = ui::Label(card, "Title", ui::Top(376, 56, 40), "", theme::kTitle),
      .message = ui::Label(card, "Message", ui::Top(450, 110, 56), "",
                           theme::kBody.Tinted(theme::kInkSoft).Wrapped().Aligned(Anchor::kTop)),
      .ring = ring,
      .seconds = ui::Label(dial, "Seconds", ui::Fill(), "",
                           theme::kDisplay.Sized(96).Tinted(theme::kAccentDeep)),
      .icon = ui::Icon(dial, "Icon", ui::Centered({110, 110}), "", theme::kAccentDeep),
      .close = ui::IconButton(safe, "AdClose", corner, "close").node,
  };
}

}  // namespace tessaly::economy
