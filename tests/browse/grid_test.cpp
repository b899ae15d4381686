/*
 * Checks the plain grid's arithmetic, then the gallery's list built on it. Offsets in the
 * arithmetic grow downwards, while points have negative y, and ranges include their first index
 * but not their last. The list tests hand the view the player's own favourites, so adding or
 * removing one there has to show up in the cells without setting the data again.
 */
#include <gmock/gmock.h>

#include "browse/grid/gallery_level_list_view.h"
#include "tests/browse/support/browse_test.h"

namespace tessaly::test {
namespace {

using browse::GridGeometry;
using browse::IndexRange;

constexpr browse::GridSpacing kSpacing{
    .itemSize = 100, .itemMarginY = 20, .itemMarginX = 10, .paddingTop = 5, .paddingBottom = 50};

TEST(GridGeometryTest, AGapBelongsToTheCellBeforeItAndTheSideMarginsToNone) {
  const GridGeometry grid(kSpacing, 400);  // Three columns, from 40 to 360.
  // Second row, second column: x is 40 + 110 + 50, y is 5 + 120 + 50 downwards.
  EXPECT_EQ(grid.CellCenter(4), Vec2(200, -175));

  const std::pair<Vec2, std::optional<int>> cases[] = {
      {{41, -6}, 0},
      {{145, -120}, 0},
      {{151, -126}, 4},
      {{359, -126}, 5},
      {{39, -126}, std::nullopt},
      {{361, -126}, std::nullopt},
      {{200, -4}, std::nullopt},
  };
  for (const auto& [point, index] : cases) {
    EXPECT_EQ(grid.IndexAt(point), index) << point.x << ", " << point.y;
  }
}

TEST(GridGeometryTest, PartlyVisibleRowsAreShownButOnlyWholeOnesAreSeen) {
  const GridGeometry grid(kSpacing, 400);
  // Rows span 125 to 225, 245 to 345, 365 to 465 and 485 to 585. The first and last are cut by the
  // view but still touched, which gives cells 3 to 14.
  EXPECT_EQ(grid.CellsTouching(130, 490, 61), (IndexRange{3, 15}));
  // Two extra rows on each side would run from before the first cell to past the last, so the
  // range is clamped to 0 and 16.
  EXPECT_EQ(grid.CellsTouching(130, 490, 16, /*extraRows=*/2), (IndexRange{0, 16}));
  EXPECT_EQ(grid.CellsWithin(130, 490, 61), (IndexRange{6, 12}));
  // 61 cells are 20 full rows and one cell more; that short row is left out.
  EXPECT_EQ(grid.CellsWithin(-50, 9000, 61), (IndexRange{0, 60}));
}

class GalleryListTest : public BrowseTest {
 protected:
  GalleryListTest() {
    OpenCanvas();
    view = &root().AddChild("List").Add<browse::GalleryLevelListView>();
    view->Init({.size = kScreenSize, .spacing = browse::GridSpacing::ForScreen(-5, 240)});
    CreateCardAtlas();
    view->tab = GalleryTab::FavouriteTab;
    view->SetData(&player().galleryFavouriteList);
  }

  void AddFavourites(int count) {
    const content::Category& category = libraryModel().categoryList[0];
    const auto list = libraryModel().levelListDic.Get(category.uuid, category.id);
    Await(list->Expand(count));
    // Adds whatever the category's list holds after expanding, one at a time.
    for (const PicturePtr& picture : *list) Await(player().AddToFavourite(picture));
    RunUntil([&] { return view->CellAt(0) != nullptr; });
  }

  browse::GalleryLevelListView* view = nullptr;
};

TEST_F(GalleryListTest, ThePlaceholderGivesWayToPicturesReportedUnderTheTab) {
  EXPECT_TRUE(view->placeHolder().root.active());
  AddFavourites(3);
  EXPECT_FALSE(view->placeHolder().root.active());

  // Just over the 1.5 s after which a picture counts as seen.
  RunSeconds(1.6f);
  EXPECT_THAT(PresentedIndexes(), ::testing::ElementsAre(0, 1, 2));

  driver().Tap(CenterOf(*view->CellAt(2)));
  const auto click = events.Last<PictureInteraction>();
  EXPECT_EQ(click.interactionType, PictureInteraction::InteractionType::Click);
  EXPECT_EQ(click.level, player().galleryFavouriteList[2]);
  EXPECT_EQ(click.category, "my");
  EXPECT_EQ(click.location, ViewType::MyView);
  EXPECT_EQ(click.galleryTab, GalleryTab::FavouriteTab);
}

TEST_F(GalleryListTest, ALongListLoadsAsItScrollsAndKeepsItsPlaceWhenItChanges) {
  AddFavourites(56);
  EXPECT_LT(view->levelCount(), 56);

  view->SetContentOffset(6400);
  // The view takes in a long list by parts; the rest has to be there before the scroll to cards 48
  // and 49.
  RunUntil([&] { return view->levelCount() == 56; });
  view->SetContentOffset(8400);
  RunFrames();
  ASSERT_NE(view->CellAt(48), nullptr);
  const PicturePtr successor = view->CellAt(49)->data();

  driver().Tap(HeartOf(*view->CellAt(48)));
  // Removal closes the gap, so 48 shows what 49 did. The cell may be missing for a moment, hence
  // the null check.
  RunUntil([&] { return view->CellAt(48) && view->CellAt(48)->data() == successor; });
  EXPECT_EQ(view->contentOffset(), 8400);
}

}  // namespace
}  // namespace tessaly::test
