/*
 * Builds a track, a bar, a percentage pill and a gift marker as children of its node, in the order
 * of the members. After that, a new value only changes the text and the bar's width, and the gift
 * status only shows, hides or moves the marker.
 */
#include "gameplay/hud/gamplay_progresser.h"

#include "images/atlas/atlas_font_builder.h"
#include "shell/theme/builders.h"

namespace tessaly::gameplay {
namespace {

constexpr float kMinBarWidth = 55;
constexpr float kBarHeight = 10;
constexpr float kGiftDrop = 17;
constexpr Vec2 kPillSize{68, 36};

Node& AddGiftIcon(Node& root) {
  Node& gift = ui::Group(root, "GiftMarker", ui::At(Anchor::kTopLeft, Vec2(0), Vec2(44)));
  // With the pivot in the middle, the marker's centre and not its corner lands on the position it
  // is given.
  gift.SetPivot(Anchor::kCenter);
  ui::Circle(gift, "Face", ui::Fill(), theme::kGold);
  ui::Icon(gift, "Icon", ui::Centered(Vec2(28)), "redeem", theme::kWhite);
  gift.SetActive(false);
  return gift;
}

/// It covers the whole of the shortest bar, so the bar seems to grow out of it.
Text& AddPercent(Node& root) {
  // 55 - 68 + 4 is -9, so the pill reaches from -9 to 59 and goes 4 beyond the shortest bar.
  const Vec2 overhang(kMinBarWidth - kPillSize.x + 4, 0);
  Node& pill = ui::Group(root, "Pill", ui::At(Anchor::kLeft, overhang, kPillSize));
  ui::Box(pill, "Face", ui::Fill(), theme::kAccent, theme::kPillRadius);
  return ui::Label(pill, "Percent", ui::Fill(), "",
                   theme::kHeading.Sized(22).Tinted(theme::kWhite));
}

Node& AddBand(Node& root, std::string name, const ui::Placement& place, Color color) {
  return ui::Box(root, std::move(name), place, color, theme::kPillRadius).node();
}

}  // namespace

GamplayProgresser::GamplayProgresser(Node& node)
    : Component(node),
      _backGround(
          AddBand(node, "Track", ui::Top(kGiftDrop - kBarHeight / 2, kBarHeight), theme::kDivider)),
      _bar(AddBand(node, "Bar", ui::At(Anchor::kLeft, Vec2(0), Vec2(0)), theme::kAccent)),
      _text(AddPercent(node)),
      _giftIcon(AddGiftIcon(node)) {
  // The height is 34, so the node's middle is 17 below its top. The track, from 12 to 22, the bar
  // and the marker are all centred on that line.
  node.SetHeight(2 * kGiftDrop);
  _text.SetFont(node.Add<images::AtlasFontBuilder>().atlasFont());
  SetValue(0);
}

void GamplayProgresser::SetValue(int value) {
  _value = value;
  _text.SetText(std::to_string(value) + "%");
  // On a node 555 wide, 0 gives 55, 50 gives 305 and 100 the full width. The node's width is read
  // at each call, so a resize shows only with the next value.
  _bar.SetSize({Lerp(kMinBarWidth, node().size().x, static_cast<float>(value) / 100), kBarHeight});
}

void GamplayProgresser::SetGiftStatus(bool display, float precent) {
  _giftIcon.SetActive(display);
  if (display) _giftIcon.SetAnchoredPosition({_backGround.size().x * precent, -kGiftDrop});
}

}  // namespace tessaly::gameplay
