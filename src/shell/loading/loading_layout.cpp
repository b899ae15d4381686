/*
 * Builds the node trees of the loading screen and of its failure popup under a given root. Each
 * Build returns handles to the parts that change later; titles and other fixed parts are left to
 * the tree. Both use AddThumbnail for the picture.
 */
#include "shell/loading/loading_layout.h"

#include "shell/theme/screens.h"

namespace tessaly::shell {
namespace {

LoadingLayout::WaveLayer AsLayer(Node& wave, float fadeDelay = 0) {
  // Records the wave's position at the time of the call, so the wave must already be in its place.
  return {wave.Add<CanvasGroup>(), wave.anchoredPosition(), fadeDelay};
}

ThumbnailFrame& AddThumbnail(Node& parent, const ui::Placement& place) {
  // The frame lies 20 inside the card on each side: a card of 340 leaves 300 for the picture.
  Node& card = ui::Card(parent, "Thumbnail", place);
  return ui::Group(card, "Frame", ui::Fill(Insets::All(20))).Add<ThumbnailFrame>();
}

}  // namespace

LoadingLayout LoadingLayout::Build(Node& root) {
  ui::Fill().ApplyTo(root);
  Image& background = ui::Backdrop(root, theme::kBackground.WithAlpha(0));
  const ui::WaveParts waves = ui::Waves(root);

  Node& container = ui::Group(root, "Container", ui::Centered({500, 660}));
  // The track has the length of a full bar. The bar inside starts at BarSize(0) and is anchored to
  // the left, so it grows to the right.
  Node& track = ui::Box(container, "Track", ui::At(Anchor::kBottom, {0, 84}, BarSize(100)),
                        theme::kDivider, theme::kPillRadius)
                    .node();
  return {
      .background = background,
      .waves = {AsLayer(waves.topFront), AsLayer(waves.topBack, 0.1f), AsLayer(waves.bottomFront),
                AsLayer(waves.bottomBack)},
      .container = container.Add<CanvasGroup>(),
      .image = AddThumbnail(container, ui::Top(0, 500)),
      .brush = ui::Box(track, "Bar", ui::At(Anchor::kLeft, Vec2(0), BarSize(0)), theme::kAccent,
                       theme::kPillRadius)
                   .node(),
      .text = ui::Label(container, "Percent", ui::Bottom(8, 52), "0%",
                        theme::kTitle.Tinted(theme::kAccentDeep)),
  };
}

LoadingFailedLayout LoadingFailedLayout::Build(Node& root) {
  const ui::DialogParts dialog = ui::Dialog(root, 880);
  Node& card = dialog.card;

  ThumbnailFrame& image = AddThumbnail(card, ui::At(Anchor::kTop, {0, -56}, {340, 340}));
  const ui::Placement corner = ui::At(Anchor::kBottomRight, {48, -44}, {92, 92});
  Node& badge = ui::Circle(image.node(), "Badge", corner, theme::kAccent).node();
  // This icon and the message below are those for a failed connection; LoadingFailedPopup::SetData
  // sets both again by cause.
  Text& icon = ui::Icon(badge, "Icon", ui::Centered({52, 52}), "cloud_off", theme::kWhite);

  ui::Label(card, "Title", ui::Top(448, 54, 40), ui::Term("Popups/LoadingFailed/Title"),
            theme::kTitle);
  Text& message =
      ui::Label(card, "Message", ui::Top(510, 80, 70), ui::Term("Popups/LoadingFailed/Message"),
                theme::kBody.Tinted(theme::kInkSoft).Wrapped());

  // Counted from the card's bottom, the buttons stand 116 apart, so taller ones would overlap.
  const auto buttonAt = [](float y) { return ui::At(Anchor::kBottom, {0, y}, theme::kButtonSize); };
  const ui::Button retry = ui::PrimaryButton(card, "LoadingRetry", buttonAt(164),
                                             ui::Term("Popups/LoadingFailed/Retry"), {}, "refresh");
  const ui::Button cancel = ui::SecondaryButton(card, "LoadingCancel", buttonAt(48),
                                                ui::Term("Popups/LoadingFailed/Cancel"));
  // The message is handed out as its Localize component, because the popup sets a term and not
  // plain text. The label must therefore be built from a ui::Term.
  return {dialog.group, image, icon, *message.node().Get<Localize>(), retry.node, cancel.node};
}

}  // namespace tessaly::shell
