/*
 * Builds the gallery's nodes from back to front: the sheet, the pager, then the header with its
 * title band and tabs. The layout it returns refers to nodes in that tree, through which the view
 * later sizes and initialises them. The widgets are only created here; the current tab plays no
 * part yet.
 */
#include "browse/gallery/gallery_layout.h"

#include "browse/gallery/gallery_buttons.h"
#include "shell/popups/popup_triggers.h"
#include "shell/theme/screens.h"

namespace tessaly::browse {
namespace {

constexpr float kTabHeight = 68;
constexpr float kTrackPadding = 6;
constexpr float kSwitcherWidth = 672;

struct TabDescription {
  GalleryTab tab;
  const char* name;
  const char* term;
};

// The order is that of the buttons from left to right. The model lists its tabs in the same order,
// so the highlight and the pager move the same way.
constexpr TabDescription kTabs[] = {
    {GalleryTab::InProgressTab, "GalleryInProgress", "Gallery/Tab/InProgress"},
    {GalleryTab::CompletedTab, "GalleryCompleted", "Gallery/Tab/Completed"},
    {GalleryTab::FavouriteTab, "GalleryFavourites", "Gallery/Tab/Favourite"},
};

// `x` counts from the band's right edge, and negative values go left. At -92, the second button of
// 72 leaves a gap of 20 beside the first.
Node& PopupButton(Node& band, std::string name, float x, std::string icon, PopupType popup) {
  const ui::Placement place = ui::At(Anchor::kTopRight, {x, -12}, Vec2(72));
  Node& button = ui::IconButton(band, std::move(name), place, std::move(icon)).node;
  button.Add<shell::PopupTrigger>(popup, ViewType::MyView);
  return button;
}

void TitleBand(Node& header) {
  Node& band = ui::Group(header, "TitleBand", ui::Top(0, 112, ui::TitleMargin()));
  ui::Label(band, "Title", ui::Top(8, 72), ui::Term("Gallery/Title"), theme::kTitle.Left());
  PopupButton(band, "GallerySettings", 0, "settings", PopupType::Setting);

  Node& achievements =
      PopupButton(band, "GalleryAchievements", -92, "emoji_events", PopupType::Achievement);
  const ui::Placement corner = ui::At(Anchor::kTopRight, {}, Vec2(22));
  achievements.Add<GalleryViewAchiButtonControllor>(
      ui::Circle(achievements, "Badge", corner, theme::kAlert).node());
}

GalleryViewTabSwitcher& TabSwitcher(Node& header) {
  // The width is 0 for now; `SetWidth` gives the highlight and each button a third of 672, which
  // is 224.
  const ui::Placement slot = ui::Centered({0, kTabHeight});
  Node& row = ui::Group(header, "GalleryTabs", ui::At(Anchor::kBottom, {0, 28}, {0, kTabHeight}));
  // Negative insets make the track 6 larger on each side, so it is 80 high around buttons of 68.
  // Track and highlight are added before the buttons, to lie behind the labels.
  ui::Box(row, "Track", ui::Fill(Insets::All(-kTrackPadding)), theme::kWhite, theme::kPillRadius);
  Node& highlight = ui::Box(row, "Highlight", slot, theme::kAccent, theme::kPillRadius).node();

  for (const TabDescription& description : kTabs) {
    Node& button = ui::Touchable(ui::Group(row, description.name, slot));
    Text& label = ui::Label(button, "Label", ui::Fill(), ui::Term(description.term));
    // The button keeps the label's `Localize` because a change of focus also changes the font.
    button.Add<GalleryViewTabSwitcherButton>(
        description.tab, GalleryViewTabSwitcherButton::Parts{
                             .text = label,
                             .localizationConfig = *label.node().Get<shell::Localize>(),
                             .background = highlight,
                             .DefaultColor = theme::kInk,
                             .FocusedColor = theme::kWhite,
                         });
  }
  auto& switcher = row.Add<GalleryViewTabSwitcher>(highlight);
  // Has to follow the loop, since the width is divided by the number of buttons found among the
  // children.
  switcher.SetWidth(kSwitcherWidth);
  return switcher;
}

}  // namespace

GalleryLayout BuildGalleryLayout(Node& root) {
  ui::Fill().ApplyTo(root);
  // The cards and the empty tab's button ask the root controller for pictures and pages.
  ui::Relay(root);
  // The bottom inset is ignored so that the lists can run down to the edge of the screen.
  Node& safeArea = ui::SafeArea(root, {.ignoreBottom = true});
  Node& sheet = ui::Box(safeArea, "Sheet", ui::Fill(), theme::kBackground).node();
  auto& pager = safeArea.AddChild("GalleryPager").Add<GalleryViewHorizontalSlider>();

  Node& header = ui::Group(safeArea, "Header", ui::Top(0, 0));
  ui::Backdrop(header, theme::kAccentWash);
  ui::StatusBarCover(header, theme::kAccentWash);
  TitleBand(header);
  return {sheet, pager, header, TabSwitcher(header)};
}

void BuildGoToLibraryButton(Node& slot) {
  ui::PrimaryButton(slot, "GalleryGoToLibrary", ui::Fill(), ui::Term("Gallery/GoToLibrary"))
      .node.Add<GalleryViewGoButton>(ViewType::LibraryView);
}

}  // namespace tessaly::browse
