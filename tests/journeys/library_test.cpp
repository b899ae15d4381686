/*
 * Drives the library's categories, lists and hearts as a player would, by swipes, taps and
 * restarts. The helpers look up the pager, its current page and the matching list in the model
 * anew at each call, since swipes and launches change them. AwaitPicture joins the two sides: it
 * waits for a cell's thumbnail, then checks that the card on screen is the one the list has at
 * that position.
 */
#include <gmock/gmock.h>

#include "browse/library/library_view.h"
#include "browse/library/library_view_model.h"
#include "engine/scene/stage.h"
#include "frame/framework.h"
#include "tests/journeys/support/journey.h"

namespace tessaly::test {
namespace {

using FavouriteState = browse::PictureCard::FavouriteState;

class LibraryJourney : public Journey {
 protected:
  static browse::LibraryHorizontalSlider& pager() {
    return Stage::Get()
        .root()
        .GetAllInChildren<browse::LibraryView>()
        .at(0)
        ->GetLibraryHorizontalSlider();
  }
  static browse::PictureGrid& page() { return *pager().GridOf(pager().currentIndex()); }

  static const content::LevelList& CurrentList() {
    auto& model = Framework::Model<browse::LibraryViewModel>();
    // The pager's pages and the model's categories share one order, so one index serves both.
    const content::Category& category = model.categoryList[pager().currentIndex()];
    return *model.levelListDic.Get(category.uuid, category.id);
  }

  /// Waits for the current page to show the thumbnail of that position, and returns its cell.
  browse::LibraryLevelItem& AwaitPicture(int index) {
    RunUntil([index] {
      // While the pager moves, the current page may still change, so no cell is accepted until it
      // rests.
      const auto* cell = pager().moving() ? nullptr : page().CellAt(index);
      return cell && cell->thumbnailReady();
    });
    EXPECT_TRUE(Shows("Picture-" + CurrentList()[index]->id));
    return *page().CellAt(index);
  }

  void TapHeart(const browse::LibraryLevelItem& cell) {
    driver().Tap(cell.item().tags().favourite.node().worldPosition());
    game().Until(EventTypes::PictureFavouriteStateChanged);
  }
};

TEST_F(LibraryJourney, ACategoryScrollsThroughThreePagesToItsLastPicture) {
  LaunchToLibrary();
  AwaitPicture(0);

  // Positions count from 0, so 130 is the last of 131 pictures. The limit of 40 flings ends the
  // loop if the list never gets there.
  for (int fling = 0; fling < 40 && !(CurrentList().endReached() && page().CellAt(130)); ++fling) {
    PlayUntilIdle("drag 375 1100 375 300 0.2\nwait 0.5");
  }
  PlayUntilIdle("drag 375 1100 375 300 0.2\nwait 2");
  AwaitPicture(130);

  EXPECT_EQ(CurrentList().Length(), 131);
  EXPECT_EQ(game().Fired<PictureGroupPageLoaded>().size(), 3u);
  EXPECT_FALSE(Shows("TitleBand")) << "The header should have slid away";
  EXPECT_TRUE(Shows("CategoryTab0"));
}

TEST_F(LibraryJourney, SwipesAndTabsChangeTheCategory) {
  LaunchToLibrary();
  EXPECT_EQ(AwaitPicture(0).category, "For You");

  Play("drag 650 900 150 900 0.2");
  EXPECT_EQ(AwaitPicture(0).category, "New");
  Play("tap CategoryTab3");
  EXPECT_EQ(AwaitPicture(0).category, "Flowers");
  Play("drag 150 900 650 900 0.2");
  // A swipe to the right goes back one category, from the tab with index 3 to the one with index
  // 2.
  EXPECT_EQ(AwaitPicture(0).category, "Animals");
}

TEST_F(LibraryJourney, AFavouriteOutlastsARestartAndSoDoesTakingItBack) {
  LaunchToLibrary();
  TapHeart(AwaitPicture(1));

  LaunchToLibrary();
  // The neighbour must stay off, which shows that the heart was stored for the one picture alone.
  EXPECT_EQ(AwaitPicture(0).item().favouriteState(), FavouriteState::Off);
  EXPECT_EQ(AwaitPicture(1).item().favouriteState(), FavouriteState::On);
  TapHeart(AwaitPicture(1));

  LaunchToLibrary();
  EXPECT_EQ(AwaitPicture(1).item().favouriteState(), FavouriteState::Off);
}

TEST_F(LibraryJourney, AFirstStartWithoutAServerSaysThatItFailed) {
  // Nothing is expected to answer at this address, so the first start finds no server and has no
  // earlier data to fall back on.
  Launch(R"({"server": "https://127.0.0.1:1"})");
  game().Until(EventTypes::StartupFailed);
  Play("wait 0.5");

  EXPECT_TRUE(ShowsText("Game start failed."));
  EXPECT_FALSE(Shows("CategoryTab0"));
  EXPECT_EQ(game().TakeUnhandledErrors(), 1);
}

}  // namespace
}  // namespace tessaly::test
