/*
 * Keeps the pager and the model's current tab in step. A swipe writes its page to the model, and
 * the model's handler moves the pager, so a tab press and a swipe end on the same path.
 */
#include "browse/gallery/gallery_view_horizontal_slider.h"

#include "browse/gallery/gallery_layout.h"
#include "browse/gallery/gallery_view_model.h"
#include "browse/grid/gallery_level_list_view.h"
#include "frame/framework.h"
#include "frame/services/resolution_manager.h"

namespace tessaly::browse {
namespace {

GalleryViewModel& Model() { return Framework::Model<GalleryViewModel>(); }

}  // namespace

void GalleryViewHorizontalSlider::Init(const InitParam& param) {
  Model().currentTab.AddHandler(*this, [this](auto&) { OnCurrentTabChanged(); });

  const float bottomInset = Framework::Service<ResolutionManager>().SafeArea().min.y;
  // The size passed in stops at the safe area: 2200 with a bottom inset of 60 gives pages 2260
  // high.
  SetPages(static_cast<int>(Model().tabInfo.size()), param.size + Vec2(0, bottomInset));
  for (int i = 0; i < kGridCount; ++i) AddListView();
  // Called once by hand, after the pages and lists exist, to start on the model's current tab.
  OnCurrentTabChanged();
}

void GalleryViewHorizontalSlider::AddListView() {
  auto& list = content().AddChild("GalleryList").Add<GalleryLevelListView>();
  list.Init({.size = node().size(),
             .spacing = GridSpacing::ForScreen(/*paddingTop=*/-5, /*paddingBottom=*/240)});
  BuildGoToLibraryButton(list.placeHolder().action);

  // Binds the list to whichever page the pager gives it. Tab and data are set together, so they
  // always belong to the same page.
  AddGrid(list, [&list](int index) {
    const GalleryViewModel::TabInfo& page = Model().tabInfo[index];
    list.tab = page.type;
    list.SetData(page.data);
  });
}

void GalleryViewHorizontalSlider::OnCurrentTabChanged() {
  SetCurrentIndex(Model().currentTab.Value());
}

void GalleryViewHorizontalSlider::OnPageChosen() { Model().currentTab.SetValue(currentIndex()); }

}  // namespace tessaly::browse
