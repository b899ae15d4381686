#pragma once

#include "browse/grid/picture_grid.h"
#include "browse/library/library_view_model.h"
#include "tests/economy/support/economy_test.h"

namespace tessaly::test {

/// A run in which the browsing screens can be built: `LibraryViewModel` is loaded. Call
/// `OpenCanvas`, build the screen, then `CreateCardAtlas`.
class BrowseTest : public EconomyTest {
 protected:
  BrowseTest();

  static browse::LibraryViewModel& libraryModel() {
    return Framework::Model<browse::LibraryViewModel>();
  }

  static void CreateCardAtlas();

  /// On the screen.
  static Vec2 CenterOf(const browse::LibraryLevelItem& cell) { return cell.node().worldPosition(); }
  static Vec2 HeartOf(const browse::LibraryLevelItem& cell) {
    return cell.item().tags().favourite.node().worldPosition();
  }

  /// The list positions of the pictures reported as seen, in order.
  std::vector<int> PresentedIndexes() const;
};

}  // namespace tessaly::test
