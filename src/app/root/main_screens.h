#pragma once

#include <map>

#include "frame/enums.h"
#include "frame/visible.h"

namespace tessaly {
namespace browse {
class DailyView;
class GalleryView;
class LibraryView;
}  // namespace browse
namespace images {
class DynamicAtlas;
}
namespace shell {
class MainUIView;
class NavigationView;
}  // namespace shell
}  // namespace tessaly

namespace tessaly::app {

/// The three main pages under their navigation bar, and the thumbnail atlas that their cards draw
/// from. One page shows at a time, and none while a picture is open.
class MainScreens {
 public:
  struct Parts {
    shell::MainUIView& mainUIView;
    browse::LibraryView& libraryView;
    browse::DailyView& dailyView;
    browse::GalleryView& galleryView;
    shell::NavigationView& navigationView;
    images::DynamicAtlas& dynamicAtlas;
  };

  explicit MainScreens(const Parts& parts) : _parts(parts) {}

  /// Builds the pages and shows the library on the category that suits the player.
  void Init();
  /// Once a store that could not be read at the start is read: shows the category that suits the
  /// player as the store tells it, unless the player has chosen another meanwhile.
  void FollowStoredInstallDay();

  browse::LibraryView& libraryView() const { return _parts.libraryView; }
  ViewType currentMainPage() const;
  /// A type that is no page changes nothing.
  void ChangeView(ViewType viewType);

  /// False while a picture is open.
  bool visable() const;
  void SetVisable(bool visable);
  void SetCurrentPageVisable(bool visable);

  /// The atlas makes room for a picture, and comes back after it.
  void ClearDynamicAltas();
  void SwitchToMain();

 private:
  void FocusOnFirstCategory();

  Parts _parts;
  /// The category that the library was first shown on.
  int _firstCategory = 0;
  std::map<ViewType, IVisible*> _views;
};

}  // namespace tessaly::app
