/*
 * Checks the arithmetic of the month groups on its own, then the daily page with a feed from the
 * sample server. The feed's first picture goes to the card in the header and the grid below starts
 * with index 1, so the header's card reports itself as -1. The page tests scroll, hide or show the
 * view and then read its cells, the recorded events and the feed's length. Pictures arrive later
 * than the action that asks for them, so a wait has to come before such a check.
 */
#include <gmock/gmock.h>

#include "browse/daily/daily_view.h"
#include "browse/daily/daily_view_model.h"
#include "browse/library/library_view.h"
#include "tests/browse/support/browse_test.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using namespace std::chrono_literals;
using std::chrono::February, std::chrono::March;

/// Two columns of 100, at x 50 and 160. Three pictures of March, one of February, two of March.
browse::MonthGroups ThreeGroups() {
  // Three columns would need 320 of the 310, so there are two, 210 wide, with 50 left on each
  // side.
  browse::MonthGroups months(browse::GridGeometry(
      {.itemSize = 100, .itemMarginY = 10, .itemMarginX = 10, .paddingTop = 400}, 310));
  for (const auto month : {March, March, March, February, March, March}) months.Add(2024y / month);
  return months;
}

TEST(MonthGroupsTest, AMonthThatComesBackOpensANewGroupRightBelowTheLast) {
  const browse::MonthGroups months = ThreeGroups();
  ASSERT_EQ(months.groups().size(), 3u);
  // A group is a bar of 100 and its rows: 100 + 210 for two rows with their gap, then twice 100 +
  // 100. The 400 of padding above is not part of the height.
  EXPECT_EQ(months.height(), 310 + 200 + 200);
  EXPECT_EQ(months.CellCenter(1), Vec2(100, -550));
  // Cells count from 1. The first bar spans 400 to 500, so row one is centred at 550 and row two,
  // 110 further down, at 660.
  EXPECT_EQ(months.CellCenter(3), Vec2(100, -660));
  EXPECT_EQ(months.CellCenter(4), Vec2(100, -860));
  EXPECT_EQ(months.CellCenter(6), Vec2(210, -1060));
}

TEST(MonthGroupsTest, APointBelongsToTheCellAtOrBeforeIt) {
  // A bar counts as part of the cell under it, and the right margin as part of the last column,
  // unlike in GridGeometry. The last group ends at 400 + 710 = 1110, so that point is already
  // outside.
  const struct {
    const char* where;
    Vec2 point;
    std::optional<int> index;
  } cases[] = {
      {"the header", {100, -399}, {}},          {"a month's bar", {200, -420}, 2},
      {"a bar above no cell", {200, -720}, {}}, {"a gap", {155, -605}, 1},
      {"the side margin", {305, -550}, 2},      {"the end of a short row", {200, -660}, {}},
      {"a later month", {100, -860}, 4},        {"below the last", {100, -1110}, {}},
  };
  const browse::MonthGroups months = ThreeGroups();
  for (const auto& [where, point, index] : cases) EXPECT_EQ(months.IndexAt(point), index) << where;
}

/// The sample feed has 93 days, back from the test's 7 March.
class DailyTest : public BrowseTest {
 protected:
  void Open() {
    // Points into the model, which has to exist before the view is set up.
    feed = &AddModel<browse::DailyViewModel>().levelList;
    OpenCanvas();
    // It decides how many thumbnails the atlas holds.
    auto& library = root().AddChild("Library").Add<browse::LibraryView>();
    library.Init();
    library.SetVisable(false);

    view = &root().AddChild("Daily").Add<browse::DailyView>();
    view->Init(browse::GridSpacing::ForScreen(5, 200));
    // Hidden while the atlas is created, so that the showing under test starts with the atlas in
    // place.
    view->SetVisable(false);
    CreateCardAtlas();
    view->SetVisable(true);
    RunFrames();
  }

  void OpenWithPictures() {
    Open();
    AwaitThumbnails();
  }

  void AwaitThumbnails() {
    // Today's card comes first because cells without a picture pass the second wait: before the
    // feed arrives, that wait alone would succeed at once.
    RunUntil([&] { return today().thumbnailReady(); });
    RunUntil([&] {
      return std::ranges::all_of(
          cells(), [](const auto* cell) { return !cell->data() || cell->thumbnailReady(); });
    });
  }

  void ShowAgain() {
    view->SetVisable(false);
    view->SetVisable(true);
    RunFrames();
  }

  std::vector<browse::LibraryLevelItem*> cells() const {
    return view->node().GetAllInChildren<browse::LibraryLevelItem>();
  }
  // Relies on the header's card coming before the grid's cells among the view's children.
  const browse::LibraryLevelItem& today() const { return *cells().front(); }
  std::string TextOf(std::string_view name) const {
    return view->node().Find(name)->Get<Text>()->text();
  }

  content::LevelList* feed = nullptr;
  browse::DailyView* view = nullptr;
};

TEST_F(DailyTest, EmptyCardsGiveWayToTodayInTheHeaderAndEarlierDaysBelow) {
  Open();
  EXPECT_EQ(events.Count<EmptyFramePresented>(), 12);
  EXPECT_EQ(view->CellAt(0)->data(), nullptr);

  AwaitThumbnails();
  EXPECT_EQ(feed->Length(), 40);
  EXPECT_EQ(today().data(), (*feed)[0]);
  EXPECT_EQ(TextOf("TodayMonth") + " " + TextOf("TodayDay"), "March 7");
  // Index 0 had an empty card in the grid until the feed came; now its picture is in the header.
  EXPECT_EQ(view->CellAt(0), nullptr);
  EXPECT_EQ(view->CellAt(1)->item().tags().day.data(), 6);

  const struct {
    Vec2 point;
    int index;
    const char* category;
  } taps[] = {{CenterOf(*view->CellAt(2)), 2, "daily"},
              {CenterOf(today()), -1, "3"},
              {view->node().Find("DailyToday")->worldPosition(), -1, "3"}};
  for (const auto& [point, index, category] : taps) {
    events.Clear();
    driver().Tap(point);
    ASSERT_EQ(events.Count<PictureInteraction>(), 1);
    const PictureInteraction click = events.Last<PictureInteraction>();
    // The header's -1 stands for the feed's entry 0.
    EXPECT_EQ(click.level, (*feed)[std::max(index, 0)]);
    EXPECT_EQ(click.index, index);
    EXPECT_EQ(click.category, category);
    EXPECT_EQ(click.location, ViewType::DailyView);
  }
}

TEST_F(DailyTest, EachShowingReportsWhatStayedInViewOnce) {
  OpenWithPictures();
  RunSeconds(4);
  // Four seconds are enough to report a picture twice if nothing prevented it; a repeated index
  // would fail the match.
  EXPECT_THAT(PresentedIndexes(), UnorderedElementsAre(-1, 1, 2, 3, 4));

  events.Clear();
  ShowAgain();
  AwaitThumbnails();
  RunSeconds(2);
  EXPECT_EQ(events.Count<DailyUpdateViewShown>(), 1);
  EXPECT_THAT(PresentedIndexes(), UnorderedElementsAre(-1, 1, 2, 3, 4));
}

TEST_F(DailyTest, TheEndOfALongFirstMonthHasAllItsPictures) {
  clock.MoveCalendar(std::chrono::days(24));
  OpenWithPictures();
  ASSERT_EQ(TextOf("TodayDay"), "31");

  view->SetContentOffset(5400);
  RunUntil([&] { return feed->Length() == 80; });
  RunFrames();
  AwaitThumbnails();
  // From the 31st, indexes 1 to 30 are the rest of the month, so 27 to 35 cross into the month
  // before, and also lie on both sides of the join at 30 and 31.
  for (int index = 27; index < 36; ++index) EXPECT_EQ(view->CellAt(index)->data(), (*feed)[index]);
  EXPECT_EQ(view->CellAt(1), nullptr);
}

TEST_F(DailyTest, AFailedPageIsAskedForAgainAtTheNextShowing) {
  Watch([](const sample::Request&, sample::Answer& answer) { answer.status = 500; });
  Open();
  RunUntil([&] { return !served().empty(); });
  RunSeconds(30);
  RunUntilIdle();

  Watch();
  // The server answers again by now, so an empty feed after this scroll shows that scrolling alone
  // does not repeat the request.
  view->SetContentOffset(100);
  RunSeconds(5);
  RunUntilIdle();
  EXPECT_EQ(feed->Length(), 0);

  ShowAgain();
  AwaitThumbnails();
  EXPECT_EQ(feed->Length(), 40);
}

TEST_F(DailyTest, AHiddenPageHoldsNoPicturesEvenIfTheFeedArrivesMeanwhile) {
  OpenWithPictures();
  view->SetContentOffset(6000);
  // Lets the view ask for the second page before it is hidden. Hiding does not call the request
  // back: the feed still grows to 80.
  RunFrames();
  view->SetVisable(false);
  RunUntil([&] { return feed->Length() == 80; });
  RunFrames();
  for (const auto* cell : cells()) EXPECT_EQ(cell->data(), nullptr);
}

TEST_F(DailyTest, ShowingsAskForAnInterstitialUntilOneHasBeenShown) {
  Framework::globalConfig().dailyUnlockWillRequestInterstitial = false;
  Open();
  RunSeconds(1);
  EXPECT_TRUE(viewer.seen.empty());

  Framework::globalConfig().dailyUnlockWillRequestInterstitial = true;
  for (int showing = 0; showing < 2; ++showing) {
    ShowAgain();
    RunUntilIdle();
    RunSeconds(200);
    // Still a single entry after the second showing, which therefore asked for no further one.
    EXPECT_THAT(viewer.seen, ElementsAre(platform::AdFormat::Interstitial));
  }
}

}  // namespace
}  // namespace tessaly::test
