/*
 * Pairs each gallery tab with one of the player model's lists, and selects tabs by type.
 */
#include "browse/gallery/gallery_view_model.h"

#include <algorithm>

#include "content/player/player_model.h"
#include "frame/framework.h"

namespace tessaly::browse {

void GalleryViewModel::Init() {
  auto& player = Framework::Model<content::PlayerModel>();
  // These point at members of the player model, which must therefore outlive their use.
  tabInfo = {{Tab::InProgressTab, &player.inProgressList},
             {Tab::CompletedTab, &player.completedList},
             {Tab::FavouriteTab, &player.galleryFavouriteList}};
}

void GalleryViewModel::Select(Tab type) {
  const auto found = std::ranges::find(tabInfo, type, &TabInfo::type);
  // The distance from the start is the index: `CompletedTab` gives 1.
  if (found != tabInfo.end()) currentTab.SetValue(static_cast<int>(found - tabInfo.begin()));
}

}  // namespace tessaly::browse
