/*
 * Fits the gallery's parts to the screen and its orientation, and passes changes of visibility on
 * to the pager.
 */
#include "browse/gallery/gallery_view.h"

#include <utility>

#include "frame/boot/app_facts.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::browse {

void GalleryView::Init() {
  const auto& resolution = Framework::Service<ResolutionManager>();
  const bool landscape = AppFacts::IsLandscape();

  _layout.galleryLevelListViewSlider.Init(
      {.size = {resolution.CurrentResolution().x, resolution.SafeArea().size().y}});
  _layout.tabSwitcher.Init();

  const float headerHeight = landscape ? 280 : 220;
  // The sheet starts where the header ends, so both must use the same height.
  _layout.scrollViewBackground.Stretch({.top = headerHeight});
  _layout.headerRect.SetHeight(headerHeight);
  if (landscape) _layout.tabSwitcher.node().SetScale(1.35f);
}

void GalleryView::SetVisable(bool visable) {
  // `_visible` starts out true, so a first call with true does nothing and fires no event.
  if (std::exchange(_visible, visable) == visable) return;

  node().SetDrawn(visable);
  _layout.galleryLevelListViewSlider.SetVisable(visable);
  Fire(GalleryTabShown{});
}

}  // namespace tessaly::browse
