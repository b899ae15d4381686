/*
 * Builds the node trees for the two kinds of offer, the hint pack card and the billing period, and
 * returns references to the labels and images that change. Counts, prices and badge words start
 * out empty, and the views write them once they get an item. Both kinds share the badge and the
 * struck price.
 */
#include "economy/shop/views/item_layouts.h"

#include <array>

#include "economy/shop/views/purchase_buttons.h"
#include "shell/theme/builders.h"

namespace tessaly::economy {
namespace {

constexpr Vec2 kBadgeSize{132, 40};

Badge AddBadge(Node& parent, const ui::Placement& place) {
  auto& background =
      ui::Group(parent, "Badge", place).Add<Image>(theme::GetSprite("shop/discount_on"));
  return {background, ui::Label(background.node(), "Text", ui::Fill({.left = 10, .right = 10}), "",
                                theme::kHeading.Sized(21).Tinted(theme::kWhite))};
}

Text& AddStruckPrice(Node& parent, const ui::Placement& place) {
  Text& label = ui::HugText(ui::Label(parent, "OriginalPrice", place, "", theme::kCaption));
  // Anchored to both edges of a label that hugs its text, so the line grows with the price.
  const ui::Placement across{Anchor::kLeft, Anchor::kRight, Anchor::kCenter, {0, -1}, {6, 2}};
  ui::Box(label.node(), "Strike", across, theme::kInkSoft);
  return label;
}

/// A fan of bulbs, one more for each tier, with those nearer the middle in front.
void AddBulbs(Node& heap, int tier) {
  constexpr std::array kGlows = {theme::kSky, theme::kMint, theme::kLilac, theme::kAccent};
  ui::Circle(heap, "Disc", ui::Centered({144, 144}), kGlows[tier % kGlows.size()].WithAlpha(0.2f));
  // Works inwards in pairs: tier 3 puts bulbs at -3, 3, -1 and 1, and tier 2 at -2, 2 and 0, which
  // makes tier + 1 bulbs. At 3 a bulb has size 116 - 27 = 89, and lies 75 to the side and 19.8
  // down.
  for (int step = tier; step >= 0; step -= 2) {
    for (const float side : {-1.0f, 1.0f}) {
      const float out = side * static_cast<float>(step);
      const Vec2 size(116 - 9 * std::abs(out));
      const Vec2 offset{25 * out, -2.2f * out * out};
      ui::Art(heap, "Bulb", ui::Centered(size, offset), "shop/bulb").node().SetRotation(-11 * out);
      // The middle bulb is its own mirror image, so the second side is left out.
      if (step == 0) break;
    }
  }
}

}  // namespace

void Badge::Say(const std::string& words) const {
  // The text is a child of the background and disappears with it.
  background.node().SetActive(!words.empty());
  text.SetText(words);
}

HintPackLayout HintPackLayout::Build(Node& root, int tier) {
  Node& card = ui::Relay(ui::Card(root, "Card", ui::Fill()));
  AddBulbs(ui::Group(card, "Bulbs", ui::Top(26, 144)), tier);

  Node& caption = ui::Row(card, "Caption", ui::Bottom(96, 48), 14);
  // The width of 0 is a mere start, as the label takes its width from the text.
  Text& count = ui::HugText(ui::Label(caption, "Count", ui::Centered({0, 48}), "", theme::kTitle));
  Text& original = AddStruckPrice(caption, ui::Centered({0, 32}));
  const ui::Button buy = ui::PrimaryButton(card, root.name() + "Buy", ui::Bottom(22, 68, 28), "");
  buy.node.Add<PurchaseTrigger>();
  return {{buy.label, original},
          count,
          AddBadge(card, ui::At(Anchor::kTopRight, {-14, 12}, kBadgeSize))};
}

PeriodLayout PeriodLayout::Build(Node& root) {
  ui::Pressable(root);
  // Designated initialisers run in this order, so the frame is created first and the other pieces
  // lie in front of it.
  return {
      .Frame = ui::Group(root, "Frame").Add<Image>(theme::GetSprite("shop/frame_normal")),
      .decor = ui::Art(root, "Decor", ui::At(Anchor::kTop, {0, -38}, {40, 40}), "shop/decor_off"),
      .period = ui::Label(root, "Period", ui::Top(86, 40, 12), "", theme::kBody),
      .prices = {ui::Label(root, "Price", ui::Top(126, 52, 12), "", theme::kTitle),
                 AddStruckPrice(root, ui::At(Anchor::kTop, {0, -178}, {0, 32}))},
      .discount = AddBadge(root, ui::At(Anchor::kTop, {0, 18}, kBadgeSize)),
  };
}

}  // namespace tessaly::economy
