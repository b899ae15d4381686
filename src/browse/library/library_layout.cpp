/*
 * Builds the library screen's tree and hands back references to the parts that LibraryView moves
 * and fills. Siblings are created from back to front: wash, sheet, pager, header and the cover
 * above the safe area. Sizes that depend on the screen are left open here and set in
 * LibraryView::Init.
 */
#include "browse/library/library_layout.h"

#include "shell/theme/screens.h"

namespace tessaly::browse {
namespace {

/// Enough for the tallest header below the tallest status bar.
constexpr float kWashHeight = 760;

Node& Header(Node& safeArea) {
  // The tabs below it tell the view which category they stand for.
  Node& header = ui::Relay(ui::Group(safeArea, "Header", ui::Top(0, 0)));
  Node& band = ui::Group(header, "TitleBand",
                         ui::Top(0, LibraryLayout::kHeaderTitleHeight, ui::TitleMargin()));
  ui::Label(band, "Title", ui::Fill({.top = 8}), ui::Term("Library/Title"), theme::kTitle.Left());
  return header;
}

Node& ExpansionArea(Node& safeArea) {
  // Anchored by its bottom to the top edge of the safe area, so the height it is given later grows
  // upwards.
  constexpr ui::Placement kAbove{Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottom, {}, {}};
  return ui::Box(safeArea, "ExpansionArea", kAbove, theme::kBackground).node();
}

}  // namespace

LibraryLayout BuildLibraryLayout(Node& root) {
  ui::Fill().ApplyTo(root);
  root.SetHitTarget(true);
  ui::Box(root, "Wash", ui::Top(0, kWashHeight), theme::kAccentWash);

  Node& safeArea = ui::SafeArea(root);
  Node& sheet = ui::Box(safeArea, "Sheet", ui::Fill(), theme::kBackground).node();
  auto& pager = safeArea.AddChild("CategoryPager").Add<LibraryHorizontalSlider>();
  Node& header = Header(safeArea);
  // The initializers also create nodes, in the order written: the carousel, then the tab bar, then
  // the cover. The tabs get a node inside the bar because the slider sizes its parent as the bar.
  return {
      .safeAreaFitter = *safeArea.Get<shell::SafeAreaFitter>(),
      .expandableBackground = sheet,
      .horizontalSlider = pager,
      .headerArea = header,
      .bannerSlider = header.AddChild("Banners").Add<LibraryBannerSlider>(),
      .categorySlider = ui::Relay(header.AddChild("CategoryBar"))
                            .AddChild("CategoryTabs")
                            .Add<LibraryCategorySlider>(),
      .expansionArea = ExpansionArea(safeArea).Add<CanvasGroup>(0.0f),
  };
}

}  // namespace tessaly::browse
