/*
 * Joins the header, the tabs and the pager of the library into one screen. Requests from a tab or
 * the pager bubble up to here, and ShowCategory passes the chosen index to both, which keeps them
 * in step. Scroll messages from the pages move the header, and everything that depends on its
 * position is set in SlideHeader. Init has to run before either path is used, since it creates the
 * tabs and pages and sets the banner height.
 */
#include "browse/library/library_view.h"

#include <utility>

#include "browse/library/library_view_model.h"
#include "frame/boot/app_facts.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::browse {
namespace {

/// How far the sheet reaches up behind the tabs.
constexpr float kSheetOverlap = 60;

}  // namespace

LibraryView::LibraryView(Node& node) : EntityComponent(node), _layout(BuildLibraryLayout(node)) {
  Handle<CurrentCategoryIndexChanged>(&LibraryView::OnCurrentCategoryIndexChanged);
  Handle<SliderItemContentPositionChanged>(&LibraryView::OnSliderItemContentPositionChanged);
}

void LibraryView::Init() {
  const auto& resolution = Framework::Service<ResolutionManager>();
  const Vec2 canvas = resolution.CurrentResolution();
  const Rect safeArea = resolution.SafeArea();
  const bool landscape = AppFacts::IsLandscape();
  const int categoryCount = Framework::Model<LibraryViewModel>().categoryList.Length();

  // The negative padding lets the pages run on to the bottom of the screen. Each page adds the
  // same inset below its last row.
  _layout.safeAreaFitter.SetBottomPadding(-safeArea.min.y);
  // HeaderTravel adds this in, so it must be set before the sizes below are worked out. Upright,
  // the travel is 80 + 325 + 20 = 425 and the header 525 high; in landscape they are 495 and 595.
  _headerBannerHeight = landscape ? 395 : 325;
  _layout.bannerSlider.Init({.height = _headerBannerHeight,
                             .tabWidth = landscape ? 800.0f : 600.0f,
                             .tabHeight = landscape ? 347.0f : 300.0f});
  _layout.bannerSlider.node().SetAnchoredY(-LibraryLayout::kHeaderTitleHeight);

  _layout.categorySlider.Init({.itemMargin = 48,
                               .contentPadding = landscape ? 135.0f : 65.0f,
                               .volume = categoryCount,
                               .height = LibraryLayout::kTabsHeight,
                               .maskPadding = landscape ? 95.0f : 30.0f});
  const float headerHeight = HeaderTravel() + LibraryLayout::kTabsHeight;
  _layout.headerArea.SetHeight(headerHeight);

  // A page fills what lies below the resting header: with the safe area's top at 1800 and a header
  // of 525 it is 1275 high. The travel is passed as overflow, for the room the header gives up.
  _layout.horizontalSlider.Init({.itemHeightOverflow = HeaderTravel(),
                                 .volume = categoryCount,
                                 .size = {canvas.x, safeArea.max.y - headerHeight}});
  _layout.horizontalSlider.node().SetAnchoredY(-headerHeight);
  _layout.expansionArea.node().SetHeight(canvas.y - safeArea.max.y);
  // Puts the sheet, the backgrounds and the cover into their resting state before the first scroll
  // message.
  SlideHeader(0);
}

void LibraryView::SetVisable(bool visable) {
  if (std::exchange(_visible, visable) == visable) return;

  node().SetDrawn(visable);
  _layout.horizontalSlider.SetVisable(visable);
  _layout.categorySlider.SetVisable(visable);
  _layout.bannerSlider.SetVisable(visable);
}

void LibraryView::FocusOnCategory(std::string_view categoryName) {
  FocusOnFirstWith(&content::Category::name, categoryName);
}

void LibraryView::FocusOnCategoryByID(std::string_view categoryID) {
  FocusOnFirstWith(&content::Category::uuid, categoryID);
}

void LibraryView::OnCurrentCategoryIndexChanged(const CurrentCategoryIndexChanged& message) {
  // A request for the current category is dropped, so a repeated tap does not restart the move.
  if (message.targetIndex != _currentCategoryIndex) ShowCategory(message.targetIndex);
}

void LibraryView::OnSliderItemContentPositionChanged(
    const SliderItemContentPositionChanged& message) {
  // With a travel of 425, an offset of 600 counts as 425 and one of -30 as 0, so the tabs stay at
  // the top however far a page scrolls.
  SlideHeader(std::clamp(message.positionOffset, 0.0f, HeaderTravel()));
}

void LibraryView::FocusOnFirstWith(std::string content::Category::* property,
                                   std::string_view value) {
  const CategoryList& categories = Framework::Model<LibraryViewModel>().categoryList;
  const auto found = std::ranges::find(categories, value, property);
  // The first match wins, and a value that no category has leaves the current one in place.
  if (found != categories.end()) ShowCategory(static_cast<int>(found - categories.begin()));
}

void LibraryView::ShowCategory(int index) {
  // Stored before the pager and the tabs are told, so that a request for the same index coming
  // back from them is ignored.
  _currentCategoryIndex = index;
  _layout.horizontalSlider.SetCurrentIndex(index);
  _layout.categorySlider.ChangeCurrentIndex(index);
}

void LibraryView::SlideHeader(float offset) {
  // Counts as collapsed only at the full travel. Until then the tab bar stays flat and the cover
  // above the safe area is hidden.
  const bool collapsed = offset >= HeaderTravel();
  _layout.headerArea.SetAnchoredY(offset);
  _layout.categorySlider.SetBackgroundAlpha(collapsed ? 1 : 0);
  _layout.horizontalSlider.forceResetItemContentOffset = !collapsed;
  _layout.horizontalSlider.unifiedItemContentOffset = offset;
  _layout.bannerSlider.fullyPresentedInScreen = offset <= 0;
  // Keeps the sheet's top 60 above the header's lower edge: with a header of 525 it lies at 465 at
  // rest and at 40 after a travel of 425.
  _layout.expandableBackground.Stretch(
      {.top = _layout.headerArea.size().y - offset - kSheetOverlap});
  _layout.expansionArea.SetAlpha(collapsed ? 1 : 0);
}

float LibraryView::HeaderTravel() const {
  return LibraryLayout::kHeaderTitleHeight + _headerBannerHeight + LibraryLayout::kHeaderAddition;
}

}  // namespace tessaly::browse
