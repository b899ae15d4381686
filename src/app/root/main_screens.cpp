/*
 * Switches between the library, daily and gallery pages and looks after the texture that their
 * thumbnails share. `Init` fills the map from page type to view in which the other methods look
 * pages up, so it has to run before any page is changed. The current page is kept in
 * `RootViewModel`, not here. `ClearDynamicAltas` and `SwitchToMain` form a pair: the first gives
 * the texture up, the second creates it again.
 */
#include "app/root/main_screens.h"

#include "browse/daily/daily_view.h"
#include "browse/gallery/gallery_view.h"
#include "browse/library/library_view.h"
#include "economy/ads/advertisement_service.h"
#include "frame/boot/installation.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "images/atlas/dynamic_atlas.h"
#include "images/atlas/thumbnail_texture_manager.h"
#include "platform/platform.h"
#include "shell/navigation/navigation_view.h"
#include "shell/root/main_ui_view.h"
#include "shell/root/root_view_model.h"

namespace tessaly::app {
namespace {

ValueTypedField<ViewType>& CurrentPage() {
  return Framework::Model<shell::RootViewModel>().currentMainPage;
}

images::ThumbnailTextureManager& Thumbnails() {
  return Framework::Service<images::ThumbnailTextureManager>();
}

}  // namespace

void MainScreens::Init() {
  _views = {{ViewType::LibraryView, &_parts.libraryView},
            {ViewType::DailyView, &_parts.dailyView},
            {ViewType::MyView, &_parts.galleryView}};
  _parts.navigationView.Init();
  _parts.libraryView.Init();
  _parts.dailyView.Init(browse::GridSpacing::ForScreen(/*paddingTop=*/5, /*paddingBottom=*/200));
  _parts.galleryView.Init();

  // Has to agree with the page stored next, because `ChangeView` hides only the page that the
  // model names.
  for (const auto& [type, view] : _views) view->SetVisable(type == ViewType::LibraryView);
  CurrentPage().SetValue(ViewType::LibraryView);
  FocusOnFirstCategory();

  _parts.dynamicAtlas.CreateTexture();
  Thumbnails().InitAtlas();
  Fire(UIAtlasTextureCreated{});
}

void MainScreens::FocusOnFirstCategory() {
  // With a limit of 3 days, day 2 still opens on "For You" and day 3 on "New", unless
  // `newbieProtected` is set. The store is tested first, so the install day is not asked for while
  // it is unread.
  const GlobalConfig& config = Framework::globalConfig();
  // A store that cannot be read yet has no install day, and is no newcomer's.
  const bool newcomer = platform::Prefs().IsRead() &&
                        (static_cast<bool>(config.newbieProtected) ||
                         Installation::GetAbsoluteDay() < config.remote_FirstOpenForyouDays());
  _parts.libraryView.FocusOnCategory(newcomer ? "For You" : "New");
  _firstCategory = _parts.libraryView.currentCategoryIndex();
}

void MainScreens::FollowStoredInstallDay() {
  // Focusing again also renews the remembered index, so a later call compares with the new
  // category.
  if (_parts.libraryView.currentCategoryIndex() == _firstCategory) FocusOnFirstCategory();
}

ViewType MainScreens::currentMainPage() const { return CurrentPage().Value(); }

void MainScreens::ChangeView(ViewType viewType) {
  if (!_views.contains(viewType)) return;
  Framework::Service<economy::AdvertisementService>().ResetState();
  // The old page is found through the model, so it is hidden before the new value is set. Choosing
  // the current page again skips the hiding but still makes it visible.
  if (viewType != currentMainPage()) SetCurrentPageVisable(false);
  _views.at(viewType)->SetVisable(true);
  _parts.navigationView.SetCurrentView(viewType);
  CurrentPage().SetValue(viewType);

  if (viewType != ViewType::LibraryView) Fire(CanApplySchemeParams{});
  Fire(Status_MainPageShow{.ViewType = viewType});
}

bool MainScreens::visable() const { return _parts.mainUIView.visable(); }

void MainScreens::SetVisable(bool visable) { _parts.mainUIView.SetVisable(visable); }

void MainScreens::SetCurrentPageVisable(bool visable) {
  _views.at(currentMainPage())->SetVisable(visable);
}

void MainScreens::ClearDynamicAltas() {
  // The thumbnail service clears its atlas while the texture still exists.
  Thumbnails().ClearAtlas();
  _parts.dynamicAtlas.ReleaseTexture();
}

void MainScreens::SwitchToMain() {
  _parts.dynamicAtlas.CreateTexture();
  // Needs the new texture first, the reverse of the order in `ClearDynamicAltas`. The event that
  // follows is the one `Init` fires, so listeners treat both cases alike.
  Thumbnails().ReservePositionsInAtlas();
  Fire(UIAtlasTextureCreated{});
}

}  // namespace tessaly::app
