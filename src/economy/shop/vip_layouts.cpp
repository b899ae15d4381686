/*
 * Builds VIP decorations as child nodes under a parent that the caller supplies, sizing them from
 * that parent or from a given line height.
 */
#include "economy/shop/vip_layouts.h"

namespace tessaly::economy {
namespace {

struct Benefit {
  const char* icon;
  const char* term;
};

// Lines are added in this order. Each term is a key handed to `ui::Term`, not the displayed text.
constexpr Benefit kBenefits[] = {
    {"lock_open", "Popups/Subscribe/Benefit/Pictures"},
    {"all_inclusive", "Popups/Subscribe/Benefit/Items"},
    {"block", "Popups/Subscribe/Benefit/Ads"},
    {"photo", "Popups/Subscribe/Benefit/Watermark"},
};

}  // namespace

void AddVipPanel(Node& parent) {
  ui::Shadow(parent, theme::kCardRadius);
  ui::Group(parent, "Panel").Add<Image>(theme::GetSprite("shop/vip_panel"));
}

void AddCrown(Node& parent, const ui::Placement& place) {
  Node& crown = ui::Group(parent, "Crown", place);
  ui::Circle(crown, "Halo", ui::Fill(), theme::kWhite.WithAlpha(0.22f));
  // The art spans 80% of the crown's size, which leaves a rim for the halo.
  ui::Art(crown, "Art", ui::Centered(crown.size() * 0.8f), "shop/crown");
  ui::Sparkles(crown, "Sparkles", ui::Fill(), theme::kWhite);
}

void AddVipBenefits(Node& column, Color iconColor, Color textColor, float lineHeight) {
  // At a line height of 50 the icon is 36 wide, the text starts at 52.2 and its font size is 31.
  const float iconSize = lineHeight * 0.72f;
  for (const Benefit& benefit : kBenefits) {
    Node& line = ui::Group(column, "Benefit", ui::Centered({column.size().x, lineHeight}));
    ui::Icon(line, "Icon", ui::At(Anchor::kLeft, {0, 0}, Vec2(iconSize)), benefit.icon, iconColor);
    ui::Label(line, "Text", ui::Fill({.left = iconSize * 1.45f}), ui::Term(benefit.term),
              theme::kHeading.Sized(lineHeight * 0.62f).Tinted(textColor).Left());
  }
}

}  // namespace tessaly::economy
