/*
 * Builds the node trees of the bar and of a single button, and returns references to the parts
 * that change later. The bar's tree takes its buttons from one table, and each entry becomes a
 * group with a `NavigationButton` on it. The nodes own everything, so a layout is valid only as
 * long as its root's tree.
 */
#include "shell/navigation/navigation_layout.h"

#include "shell/navigation/navigation_button.h"
#include "shell/theme/screens.h"

namespace tessaly::shell {
namespace {

struct PageEntry {
  const char* name;
  ViewType page;
  const char* icon;
  const char* term;
};

// The order here is the order on the bar from left to right. `NavigationView` looks up the
// `MyView` button with `at`, which throws if no entry has that page.
constexpr PageEntry kPages[] = {
    {"NavLibrary", ViewType::LibraryView, "palette", "Navigation/Library"},
    {"NavDaily", ViewType::DailyView, "today", "Navigation/Daily"},
    {"NavGallery", ViewType::MyView, "favorite", "Navigation/Gallery"},
};

// Places the buttons by anchors alone, so they share whatever width the row is given later. With
// three entries the spans are 0 to 1/3, 1/3 to 2/3 and 2/3 to 1: 230 units each in a row of 690,
// and 300 in one of 900.
void AddButtons(Node& row) {
  constexpr float kShare = 1.0f / std::size(kPages);
  float left = 0;
  for (const PageEntry& entry : kPages) {
    Node& button = ui::Group(row, entry.name);
    button.SetAnchors({left, 0}, {left + kShare, 1});
    button.Add<NavigationButton>(entry.page, entry.icon, entry.term);
    left += kShare;
  }
}

}  // namespace

NavigationButtonLayout NavigationButtonLayout::Build(Node& root, std::string icon,
                                                     std::string term) {
  Node& container = ui::Group(ui::Touchable(root), "Content", ui::Centered({206, 96}));
  auto& selected =
      ui::Group(container, "Selected")
          .Add<Image>(theme::GetSprite("ui/tab_highlight"), theme::kWhite.WithAlpha(0));
  Text& glyph = ui::Icon(container, "Icon", ui::Centered({46, 46}, {0, 16}), std::move(icon));
  Text& name = ui::Label(container, "Name", ui::Bottom(8, 32, 24), ui::Term(std::move(term)),
                         theme::kCaption);
  Node& reddot =
      ui::Circle(container, "Reddot", ui::Centered({16, 16}, {32, 34}), theme::kAlert).node();
  reddot.SetActive(false);
  // The label must carry a `Localize` by now, because the pointer is dereferenced without a check.
  return {container,
          selected,
          glyph,
          name,
          *name.node().Get<Localize>(),
          reddot.Add<SimpleVisiblityToggler>()};
}

NavigationLayout NavigationLayout::Build(Node& root) {
  constexpr Vec2 kBarSize{690, 120};
  ui::Fill().ApplyTo(root);
  // A button's message climbs through all of these to the root controller.
  ui::Relay(root);
  Node& safe = ui::SafeArea(root);

  Node& bar =
      ui::Relay(ui::Card(safe, "Bar", ui::At(Anchor::kBottom, {0, 150}, kBarSize), kBarSize.y / 2));
  bar.SetPivot(Anchor::kTop);
  bar.SetHitTarget(true);
  // The shadow alone gets lost among white cards full of lines.
  ui::Outline(bar, "Rim", ui::Fill(Insets::All(-2)), theme::kAccentPale, kBarSize.y / 2);
  Node& row = ui::Relay(ui::Group(bar, "Buttons", ui::Centered(kBarSize)));
  AddButtons(row);
  Node& slot = ui::Group(bar, "ShopButtonSlot", ui::At(Anchor::kTopRight, {-6, 140}, {116, 116}));

  Node& flying = ui::Card(root, "Favourite", ui::Centered({300, 300}));
  auto& thumbnail = ui::Group(flying, "Thumbnail", ui::Fill(Insets::All(12))).Add<RawImage>();
  // The card stays off until `NavigationView::ShowFavourite` needs it.
  flying.SetActive(false);
  return {*safe.Get<SafeAreaFitter>(), bar, row, slot, flying.Add<CanvasGroup>(), thumbnail};
}

}  // namespace tessaly::shell
