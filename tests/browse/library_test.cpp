#include <algorithm>
#include <atomic>

#include <gmock/gmock.h>

#include "browse/library/library_view.h"
#include "images/atlas/thumbnail_texture_manager.h"
#include "tests/browse/support/browse_test.h"

namespace tessaly::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// How far the header slides in portrait.
constexpr float kHeaderTravel = 425;
/// Of the pictures in view when new ones come: well short of the 1.5 s after which a picture
/// counts as seen, and long enough that carrying it over would count them as seen too soon.
constexpr float kSecondsInViewBefore = 0.5f;
/// More than the screen and the rows kept ready above it hold at the end of a list.
constexpr int kPicturesNearTheEnd = 20;

bool IsCategoryPage(const sample::Request& request) {
  return request.path.starts_with("/client/category_paints");
}

bool IsLaterCategoryPage(const sample::Request& request) {
  return IsCategoryPage(request) && request.query.at("offset") != "0";
}

class LibraryTest : public BrowseTest {
 protected:
  void Open(std::string_view category = "For You") {
    OpenCanvas();
    view = &root().AddChild("Library").Add<browse::LibraryView>();
    view->Init();
    view->FocusOnCategory(category);
    CreateCardAtlas();
    RunFrames();
  }

  void OpenWithPictures() {
    Open();
    AwaitThumbnails();
  }

  /// Of the first three rows.
  void AwaitThumbnails() {
    RunUntil([&] {
      for (int index = 0; index < 6; ++index) {
        if (!page().CellAt(index) || !page().CellAt(index)->thumbnailReady()) return false;
      }
      return true;
    });
  }

  void Settle() {
    RunUntil([&] { return !pager().moving(); });
    RunSeconds(1);
  }

  void ScrollTo(float offset) {
    page().SetContentOffset(offset);
    RunFrames();
  }

  void TapTab(int index) {
    driver().Tap("CategoryTab" + std::to_string(index));
    Settle();
  }

  /// Where the list's last row touches the bottom of the screen, and nothing springs back.
  void ScrollToEnd() {
    page().scrollRect().SetNormalizedPosition(Vec2(0));
    RunFrames();
  }

  /// Lets the answers held back go, and goes on until the list has changed. Meanwhile game time
  /// goes on only by the few frames in which the game takes the answer in, however long it was on
  /// its way.
  void LetGoUntilChanged(content::LevelList& list) {
    const Owner watch;
    bool changed = false;
    list.AddHandler(watch, [&](auto&) { changed = true; });
    LetGo();
    RunUntilDelivered([&] { return changed; });
  }

  /// Puts these pictures' thumbnails into the atlas and lets them go. They stay there for a while,
  /// so that the cards that show them next have them from their first frame.
  void LoadThumbnails(const std::vector<PicturePtr>& pictures) {
    std::vector<images::ThumbnailHandlerPtr> handles;
    for (const PicturePtr& picture : pictures) {
      handles.push_back(images::GetThumbnailHandler(*picture));
    }
    RunUntil([&] {
      return std::ranges::all_of(handles, [](const auto& handle) { return handle->ready(); });
    });
  }

  /// The pictures of the cards that the player can see, or "no thumbnail" for those that show none
  /// yet.
  std::vector<std::string> ShownPictures() const {
    std::vector<std::string> shown;
    for (int index = 0; index < ListOf(0).Length(); ++index) {
      const browse::LibraryLevelItem* cell = page().CellAt(index);
      if (!cell || !cell->node().drawn()) continue;
      shown.push_back(cell->thumbnailReady() ? cell->data()->id : "no thumbnail");
    }
    return shown;
  }

  browse::LibraryHorizontalSlider& pager() const { return view->GetLibraryHorizontalSlider(); }
  browse::PictureGrid& page() const { return *pager().GridOf(pager().currentIndex()); }
  float headerOffset() const { return view->node().Find("Header")->anchoredPosition().y; }

  static content::LevelList& ListOf(int index) {
    const content::Category& category = libraryModel().categoryList[index];
    return *libraryModel().levelListDic.Get(category.uuid, category.id);
  }

  std::vector<std::string> FocusedTabs() const {
    std::vector<std::string> names;
    for (const auto* tab : view->node().GetAllInChildren<browse::LibraryCategoryItem>()) {
      if (tab->focused()) names.push_back(tab->node().Get<Text>()->text());
    }
    return names;
  }

  browse::LibraryView* view = nullptr;
};

TEST_F(LibraryTest, ASwipeTurnsThePageIfItIsFastOrPastTheMiddle) {
  Open();
  const struct {
    float fromX, toX, seconds;
    int page;
  } swipes[] = {
      {100, 600, 0.2f, 0},  // There is nothing before the first page.
      {700, 400, 2, 0},    {700, 250, 2, 1}, {600, 450, 0.1f, 2}, {300, 450, 0.1f, 1},
  };
  for (const auto& [fromX, toX, seconds, expected] : swipes) {
    driver().Drag({fromX, 400}, {toX, 400}, seconds);
    Settle();
    EXPECT_EQ(pager().currentIndex(), expected);
    EXPECT_NEAR(page().node().worldPosition().x, 0, 1);
    EXPECT_THAT(FocusedTabs(), ElementsAre(libraryModel().categoryList[expected].name));
  }
  EXPECT_THAT(events.All<PictureInteraction>(),
              ::testing::Each(::testing::Field(&PictureInteraction::interactionType,
                                               PictureInteraction::InteractionType::Present)));
}

TEST_F(LibraryTest, AJumpCentresItsTabAndFetchesNoCategoryOnTheWay) {
  Open("no such category");
  AwaitThumbnails();

  view->FocusOnCategoryByID(libraryModel().categoryList[5].uuid);
  Settle();
  AwaitThumbnails();

  EXPECT_EQ(page().CellAt(0)->data(), ListOf(5)[0]);
  EXPECT_NEAR(Driver::FindVisible("CategoryTab5")->worldPosition().x, 375, 0.5f);
  for (int passed = 1; passed < 5; ++passed) EXPECT_EQ(ListOf(passed).Length(), 0);
}

TEST_F(LibraryTest, PagesLineUpWithTheHeaderAndKeepTheirPlaceOnceItIsCollapsed) {
  OpenWithPictures();
  ScrollTo(2000);
  EXPECT_EQ(headerOffset(), kHeaderTravel);

  TapTab(1);
  EXPECT_EQ(page().contentOffset(), kHeaderTravel);
  TapTab(0);
  EXPECT_EQ(page().contentOffset(), 2000);

  TapTab(1);
  ScrollTo(40);
  EXPECT_EQ(headerOffset(), 40);
  TapTab(0);
  EXPECT_EQ(page().contentOffset(), 40);
}

TEST_F(LibraryTest, HiddenInTheMiddleOfAMoveItComesBackOnTheChosenPage) {
  OpenWithPictures();
  driver().Tap("CategoryTab2");
  RunFrames(5);
  view->SetVisable(false);
  RunFrames();
  Fire(EventEntity{EventTypes::RefreshLevelList});
  view->SetVisable(true);
  RunFrames();

  EXPECT_EQ(page().node().worldPosition().x, 0);
  AwaitThumbnails();
  EXPECT_NE(Driver::FindVisible("Picture-" + ListOf(2)[0]->id), nullptr);
}

TEST_F(LibraryTest, ATapHitsThePictureUnderItAndNothingInTheSideMargins) {
  OpenWithPictures();
  const Vec2 center = CenterOf(*page().CellAt(2));
  events.Clear();
  driver().Tap({10, center.y});
  driver().Tap({745, center.y});
  EXPECT_EQ(events.Count<PictureInteraction>(), 0);

  driver().Tap(center);
  const auto click = events.Last<PictureInteraction>();
  EXPECT_EQ(click.level, ListOf(0)[2]);
  EXPECT_EQ(click.category, "For You");
  EXPECT_EQ(click.location, ViewType::LibraryView);
}

TEST_F(LibraryTest, PicturesAreReportedOnceInEachShowingAndTheFirstPageOnceInARun) {
  OpenWithPictures();
  RunSeconds(1.6f);
  ScrollTo(4000);
  ScrollTo(0);
  AwaitThumbnails();
  RunSeconds(1.6f);
  EXPECT_THAT(PresentedIndexes(), ::testing::UnorderedElementsAre(0, 1, 2, 3));
  EXPECT_EQ(events.Count<PictureGroupPresented>(), 1);
  EXPECT_EQ(events.Count<FirstPageLoaded>(), 1);
  EXPECT_EQ(events.Last<PictureGroupPageLoaded>().categoryName, "For You");

  view->SetVisable(false);
  events.Clear();
  view->SetVisable(true);
  AwaitThumbnails();
  RunSeconds(1.4f);
  EXPECT_THAT(PresentedIndexes(), IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(PresentedIndexes(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(events.Count<PictureGroupPresented>(), 1);
  EXPECT_EQ(events.Count<FirstPageLoaded>(), 0);
}

TEST_F(LibraryTest, PicturesInViewWhenMoreArriveAreSeenAnewFromThen) {
  Hold(IsLaterCategoryPage);
  OpenWithPictures();
  // Every picture in view then counts its time in view from the same frame.
  const std::vector<PicturePtr> pictures(ListOf(0).begin(), ListOf(0).end());
  LoadThumbnails({pictures.end() - kPicturesNearTheEnd, pictures.end()});
  ScrollToEnd();
  AwaitServed(IsLaterCategoryPage);
  const std::vector<std::string> before = ShownPictures();
  ASSERT_THAT(before, Not(Contains("no thumbnail")));
  RunSeconds(kSecondsInViewBefore);
  events.Clear();

  LetGoUntilChanged(ListOf(0));
  RunUntil([&] { return events.Count<PictureGroupPageLoaded>() == 1; });
  // Where the view reached the end of the list, the new pictures come in below the others.
  const std::vector<std::string> after = ShownPictures();
  ASSERT_GE(after.size(), before.size());
  EXPECT_EQ(std::vector(after.begin(), after.begin() + std::ssize(before)), before)
      << "the frame in which they arrive shows every picture that was in view";
  RunSeconds(1.4f);
  EXPECT_THAT(PresentedIndexes(), IsEmpty()) << "the time in view starts again with the new page";
  RunSeconds(0.2f);
  EXPECT_THAT(PresentedIndexes(), Not(IsEmpty()));
}

TEST_F(LibraryTest, PicturesInViewWhenAFreshFirstPageReplacesTheStoredOneAreSeenAnewFromThen) {
  // A list of its own leaves the category's first page in the response cache.
  const content::Category& forYou = libraryModel().categoryList[0];
  content::LevelListDic stored(api().LibraryViewLevelListApi());
  Await(stored.Get(forYou.uuid, forYou.id)->Expand(60));
  RunUntilIdle();
  Hold(IsCategoryPage);
  OpenWithPictures();
  AwaitServed(IsCategoryPage);
  // Shown again with every thumbnail at hand, all in view count their time from the same frame.
  view->SetVisable(false);
  view->SetVisable(true);
  RunFrames();
  ASSERT_THAT(ShownPictures(), Not(Contains("no thumbnail")));
  RunSeconds(kSecondsInViewBefore);
  events.Clear();

  LetGoUntilChanged(ListOf(0));
  RunSeconds(1.4f);
  EXPECT_THAT(PresentedIndexes(), IsEmpty()) << "the time in view starts again with the fresh page";
  RunSeconds(0.2f);
  EXPECT_THAT(PresentedIndexes(), Not(IsEmpty()));
}

TEST_F(LibraryTest, AListThatCannotBeFetchedScrollsAsEmptyCardsUntilTheServerIsBack) {
  const auto failures = std::make_shared<std::atomic<int>>();
  server->Intercept([failures](const sample::Request& request, sample::Answer& answer) {
    if (!IsCategoryPage(request)) return;
    answer.status = 500;
    ++*failures;
  });
  Open();
  EXPECT_EQ(events.Last<EmptyFramePresented>().name, "For You");

  for (int round = 0; round < 10; ++round) {
    ScrollTo(1600);
    ASSERT_NE(page().CellAt(13), nullptr);
    ScrollTo(0);
    ASSERT_NE(page().CellAt(0), nullptr);
  }
  RunUntil([&] { return *failures > 0; });
  RunUntilIdle();
  const int firstFailures = *failures;
  RunSeconds(1);
  EXPECT_LE(*failures, firstFailures + 1) << "a failed page waits two seconds for its next try";
  EXPECT_EQ(events.Count<PictureGroupPageLoaded>(), 0);

  server->Intercept(nullptr);
  AwaitThumbnails();
}

TEST_F(LibraryTest, ARepositionedCategoryTakesItsTabAndItsPageAlong) {
  Open("Animals");
  Settle();
  browse::CategoryList& categories = libraryModel().categoryList;
  const content::Category moved = categories[4];

  categories.Reposition(moved.uuid, 0);
  categories.Reposition(moved.uuid, categories.Length() + 1);
  categories.Reposition("unknown", 3);
  EXPECT_THAT(FocusedTabs(), ElementsAre("Animals"));

  categories.Reposition(moved.uuid, 3);
  AwaitThumbnails();
  EXPECT_EQ(categories[4].name, "Animals");
  EXPECT_THAT(FocusedTabs(), ElementsAre(moved.name));
  EXPECT_EQ(page().CellAt(0)->category, moved.name);
}

}  // namespace
}  // namespace tessaly::test
