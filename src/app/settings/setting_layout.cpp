/*
 * Builds the settings page in one pass: the VIP offer, the card of colouring options, the card of
 * general options, the about card and the version label. `Build` makes the scroll list, and each
 * `Section` puts a heading and a card into it, then lengthens that card by one row per call.
 * Switch rows get their preference keys from `SwitchKey` and their callbacks from the
 * `SwitchWiring`. The returned layout holds references into the page, through which the view later
 * fills in the pattern and the version.
 */
#include "app/settings/setting_layout.h"

#include "economy/notifications/notification_trigger.h"
#include "economy/shop/setting_popup_shop_item.h"
#include "economy/shop/vip_layouts.h"
#include "platform/platform.h"
#include "shell/popups/popup_triggers.h"
#include "shell/theme/screens.h"
#include "shell/widgets/show_web_view.h"

namespace tessaly::app {
namespace {

constexpr float kRowHeight = 104;
constexpr float kRowInset = 26;
constexpr float kTextLeft = 112;
constexpr float kTextRight = 150;

// A suffix reaches a nested term: "Vip/About" asks for "Popups/Setting/Vip/About".
ui::Words Term(const std::string& name) { return ui::Term("Popups/Setting/" + name); }

// The offset runs leftwards from the right edge, so a larger `gap` moves the box further in: a gap
// of 44 gives -26 - 44 = -70.
constexpr ui::Placement AtRightEnd(Vec2 size, float gap = 0) {
  return ui::At(Anchor::kRight, {-kRowInset - gap, 0}, size);
}

/// A titled card in the list, which grows by a row at a time. A row's name gives it its node's name
/// and its terms.
class Section {
 public:
  Section(Node& list, const std::string& name, Color tint)
      : _card(AddCard(list, name)), _tint(tint) {}

  /// A row that leads somewhere.
  Node& AddEntry(const std::string& name, std::string icon, std::string sign = "chevron_right") {
    Node& row = AddRow(name, std::move(icon));
    ui::Icon(row, "Sign", AtRightEnd({36, 36}), std::move(sign), theme::kInkSoft);
    return row;
  }

  // An empty address returns before `AddRow`, so the card does not grow and the next row takes the
  // place.
  void AddLink(const std::string& name, std::string icon, const std::string& address) {
    if (address.empty()) return;
    AddEntry(name, std::move(icon), "open_in_new").Add<shell::ShowWebView>(address);
  }

  // The switch sits on the row's node and not on the track, so a click anywhere in the row turns
  // it. Each switch made here passes on as its default.
  void AddSwitch(const std::string& name, std::string icon, std::string key,
                 FunctionSwitch::SwitchChange switchValue = {}) {
    Node& row = AddRow(name, std::move(icon));
    Node& track =
        ui::Box(row, "Track", AtRightEnd({106, 58}), theme::kDivider, theme::kPillRadius).node();
    const FunctionSwitch::Parts parts{
        ui::Box(track, "OnState", ui::Fill(), theme::kAccent, theme::kPillRadius),
        ui::Group(track, "Handle", ui::Centered({46, 46}))};
    ui::Circle(parts.Handle, "Knob", ui::Centered({46, 46}, {0, 1}), theme::kWhite);
    row.Add<FunctionSwitch>(parts, std::move(key), /*defaultOn=*/true, std::move(switchValue));
  }

 private:
  // The heading goes into the list beside the card, not into the card, because `AddRow` reads the
  // card's height as the sum of its rows. For the same reason the card starts with a height of 0.
  static Node& AddCard(Node& list, const std::string& name) {
    ui::Label(list, "Heading", ui::Centered({ui::ColumnWidth() - 2 * kRowInset, 44}), Term(name),
              theme::kCaption.Bold().Aligned(Anchor::kBottomLeft));
    return ui::Relay(ui::Card(list, name + "Section", ui::Centered({ui::ColumnWidth(), 0})));
  }

  // The card's present height is the top of the next row, so no count of rows is kept. The third
  // row gets a top of 2 * 104 = 208 and leaves the card 312 high. Changing the card's height in
  // another way would displace the rows added after it.
  Node& AddRow(const std::string& name, std::string icon) {
    const float top = _card.size().y;
    _card.SetHeight(top + kRowHeight);
    Node& row = ui::Touchable(ui::Group(_card, "Setting" + name, ui::Top(top, kRowHeight)));
    if (top > 0) {
      const Insets ends{.left = kTextLeft, .bottom = kRowHeight - 1, .right = kRowInset, .top = -1};
      ui::Box(row, "Divider", ui::Fill(ends), theme::kDivider);
    }

    Node& tile =
        ui::Box(row, "Tile", ui::At(Anchor::kLeft, {kRowInset, 0}, {62, 62}), _tint, 20).node();
    ui::Icon(tile, "Icon", ui::Centered({36, 36}), std::move(icon), theme::kWhite);
    // The words keep 150 clear on the right. A switch's track takes 26 + 106 = 132 of that, and so
    // does the highlight preview with its gap, 26 + 44 + 62.
    Node& words = ui::Group(row, "Words", ui::Fill({.left = kTextLeft, .right = kTextRight}));
    ui::Label(words, "Name", ui::Top(17, 38), Term(name), theme::kBody.Bold().Left());
    ui::Label(words, "About", ui::Top(55, 30), Term(name + "/About"),
              theme::kCaption.Sized(22).Left());
    return row;
  }

  Node& _card;
  Color _tint;
};

void AddVipOffer(Node& list) {
  Node& offer =
      ui::Pressable(ui::Group(list, "SettingVip", ui::Centered({ui::ColumnWidth(), 148})));
  economy::AddVipPanel(offer);
  economy::AddCrown(offer, ui::At(Anchor::kLeft, {kRowInset, 0}, {108, 108}));
  // The crown ends at 26 + 108 = 134, so words that start at 158 stay clear of it.
  Node& words = ui::Group(offer, "Words", ui::Fill({.left = 158, .right = 70}));
  ui::Label(words, "Name", ui::Top(28, 50), Term("Vip"),
            theme::kTitle.Tinted(theme::kWhite).Left());
  ui::Label(words, "About", ui::Top(80, 36), Term("Vip/About"),
            theme::kCaption.Bold().Tinted(theme::kWhite).Left());
  ui::Icon(offer, "Sign", AtRightEnd({44, 44}), "chevron_right", theme::kWhite);
  offer.Add<shell::PopupTrigger>(PopupType::Subscribe, ViewType::SettingView);
  offer.Add<economy::SettingPopupShopItem>();
}

gameplay::PatternImage& AddHighlightEntry(Section& section) {
  Node& row = section.AddEntry("Highlight", "texture");
  row.Add<shell::PopupTrigger>(PopupType::HighlightSetting, ViewType::SettingView);
  // The gap of 44 makes room for the row's 36 wide sign and leaves 8 between the two.
  Node& preview = ui::Group(row, "Preview", AtRightEnd({62, 62}, 44));
  auto& pattern = ui::Group(preview, "Pattern", ui::Fill(Insets::All(1)))
                      .Add<gameplay::PatternImage>(/*tileSize=*/48, /*radius=*/29);
  ui::Outline(preview, "Frame", ui::Fill(), theme::kAccentPale, 31);
  return pattern;
}

void AddAboutSection(Node& list) {
  const platform::Settings::Links& links = platform::CurrentSettings().links;
  Section about(list, "About", theme::kSky);
  about.AddEntry("Rate", "star")
      .Add<economy::NotificationTrigger>(NotificationType::RatingStarInSetting);
  about.AddLink("Support", "help", links.support);
  about.AddLink("Privacy", "security", links.privacyPolicy);
  about.AddLink("Terms", "description", links.termsOfUse);
}

}  // namespace

SettingLayout SettingLayout::Build(Node& root, const SwitchWiring& wiring) {
  const ui::PageParts page = ui::Page(root, Term("Title"));
  Node& list = ui::ScrollList(page.body, "SettingList", ui::Fill(), 14).content;
  AddVipOffer(list);

  // A `Section` is only a builder: it ends with this call, while its card stays in the list.
  Section colouring(list, "Colouring", theme::kAccent);
  gameplay::PatternImage& pattern = AddHighlightEntry(colouring);
  colouring.AddSwitch("AutoSwitch", "skip_next", SwitchKey::kAutoSwitch, wiring.autoSwitch);
  colouring.AddSwitch("Splatter", "opacity", SwitchKey::kSplatter, wiring.splatter);
  colouring.AddSwitch("Particles", "flare", SwitchKey::kFillParticles, wiring.fillParticles);
  colouring.AddSwitch("Bucket", "format_paint", SwitchKey::kBucketAnimation,
                      wiring.bucketAnimation);

  Section general(list, "General", theme::kLilac);
  general.AddSwitch("Vibration", "vibration", SwitchKey::kVibration, wiring.vibration);
  // No member of `SwitchWiring` belongs to this switch, so its callback stays empty.
  general.AddSwitch("Notices", "notifications", SwitchKey::kAchievementNotices);

  AddAboutSection(list);
  // Braces evaluate their items in order, and the label is made in the last of them, so it joins
  // the list after the about card. Its text stays empty until the view is shown.
  return {list, page.headerBackground, pattern,
          ui::Label(list, "Version", ui::Centered({400, 64}), "", theme::kCaption)};
}

}  // namespace tessaly::app
