/*
 * Tests the banner carousel by running frames, dragging and tapping, then checking the nodes and
 * the recorded events. Most tests call `Open` first. Those that need other banners edit
 * `published` and call `OpenWithPublished`, which rebuilds the list before the slider reads it.
 * Indexes from `currentIndex` start at 0, while the positions in events and the banners' own
 * `index` start at 1.
 */
#include <gmock/gmock.h>

#include "browse/banners/library_banner_slider.h"
#include "tests/browse/support/browse_test.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum BannerLinkType;

// The width of one banner. Swipes are given as shares of it, so -0.6 is a drag of 360 to the left.
constexpr float kTabWidth = 600;
constexpr float kBannerY = 1170;

/// The sample server's banners lead to Daily, Subscribe, Theme, Shop, Web and Christmas.
class BannersTest : public BrowseTest {
 protected:
  void Open() {
    OpenCanvas();
    slider = &root().AddChild("Banners").Add<browse::LibraryBannerSlider>();
    slider->fullyPresentedInScreen = true;
    slider->Init({.height = 325, .tabWidth = kTabWidth, .tabHeight = 300});
    RunFrames();
  }

  // Returns a reference into the launch data, so that a test can change it in place.
  static std::vector<content::Banner>& published() {
    return Framework::Model<content::LaunchDataModel>().launchData->banners;
  }
  void OpenWithPublished() {
    libraryModel().bannerList.BuildLoadTask();
    Open();
  }

  // A negative distance drags to the left and moves on to later banners. The start lies on the far
  // side to leave room: 1.1 banners to the left run from 700 to 40. The extra second lets the snap
  // finish.
  void Swipe(float distance, float seconds) {
    const Vec2 from(distance < 0 ? 700 : 50, kBannerY);
    driver().Drag(from, from + Vec2(distance, 0), seconds);
    RunSeconds(1);
  }

  // "Banner" is the one in the middle, "Banner-1" the one before it and "Banner+1" the one after.
  const browse::LibraryBannerItem& item(std::string_view name = "Banner") const {
    return *slider->node().Find(name)->Get<browse::LibraryBannerItem>();
  }

  // Covers the events since the start of the test or the last `events.Clear()`.
  std::vector<int> ShownPositions() const {
    std::vector<int> positions;
    for (const BannerShown& shown : events.All<BannerShown>()) positions.push_back(shown.position);
    return positions;
  }

  browse::LibraryBannerSlider* slider = nullptr;
};

TEST_F(BannersTest, AdvancesEveryFiveSecondsAndComesRound) {
  Open();
  RunSeconds(4.9f);
  EXPECT_THAT(ShownPositions(), ElementsAre(1));

  // The total is now 34.9 seconds, which holds six advances, at 5 to 30 seconds. They lead through
  // 2 to 6 and back to 1; a seventh would come at 35.
  RunSeconds(30);
  EXPECT_THAT(ShownPositions(), ElementsAre(1, 2, 3, 4, 5, 6, 1));
  // The banner before the first is the last, so the ring is closed on this side too.
  EXPECT_EQ(item("Banner-1").data()->index, 6);
  EXPECT_NEAR(item().node().worldPosition().x, 375, 0.1f);
  EXPECT_NEAR(item().node().scale().x, 1, 0.001f);
  EXPECT_FLOAT_EQ(item("Banner+1").node().scale().x, 0.82f);
  EXPECT_FLOAT_EQ(item("Banner+1").image().alpha(), 0.7f);
}

TEST_F(BannersTest, AReleaseSnapsToTheNearestBannerAndAFlingAddsOne) {
  // `step` is the nearest banner plus one more for a quick release. A slow -0.6 gives 1, and the
  // same distance in 0.2 seconds gives 2. A quick -0.2 is nearest to 0 and still gives 1.
  const struct {
    float share, seconds;
    int step;
  } cases[] = {{-0.4f, 2, 0},    {-0.6f, 2, 1},    {0.6f, 2, -1}, {-0.2f, 0.1f, 1},
               {-0.6f, 0.2f, 2}, {0.6f, 0.2f, -2}, {-1.1f, 3, 1}, {1.1f, 0.3f, -2}};
  Open();
  for (const auto& [share, seconds, step] : cases) {
    SCOPED_TRACE(testing::Message() << share << " of a banner in " << seconds << " s");
    // Read before the swipe, since each case starts where the last one ended. Adding 6 keeps the
    // remainder from going negative: index 0 with step -2 gives 4.
    const int expected = (slider->currentIndex() + step + 6) % 6;
    Swipe(share * kTabWidth, seconds);
    EXPECT_EQ(item().data()->index, expected + 1);
    EXPECT_NEAR(item().node().worldPosition().x, 375, 0.1f);

    const auto& dots = slider->node().Find("BannerDots")->children();
    // The dot of the current banner is 28 wide and the others 13.
    for (int dot = 0; dot < 6; ++dot) EXPECT_EQ(dots[dot]->size().x, dot == expected ? 28 : 13);
  }
}

TEST_F(BannersTest, AdvancesAWholeBannerAfterSwipesBackward) {
  Open();
  // A quick swipe backward from index 0 goes two banners back, round the end to index 4.
  Swipe(0.6f * kTabWidth, 0.2f);
  ASSERT_EQ(slider->currentIndex(), 4);
  RunSeconds(10);
  EXPECT_EQ(slider->currentIndex(), 5);
}

TEST_F(BannersTest, ATapIsReportedAndSkipsOneAdvance) {
  Open();
  driver().Tap("Banner");
  EXPECT_EQ(events.Last<BannerClicked>().position, 1);
  EXPECT_EQ(events.Last<ChangeTab>().viewType, ViewType::DailyView);

  // The advance due after about 5 seconds is left out, and the next comes at about 10. The checks
  // at 9.8 and 11 seconds lie on either side of it. The second 1 is the same banner shown again
  // after the tap.
  RunSeconds(9.8f);
  EXPECT_THAT(ShownPositions(), ElementsAre(1, 1));
  RunSeconds(1.2f);
  EXPECT_THAT(ShownPositions(), ElementsAre(1, 1, 2));
}

TEST_F(BannersTest, EachBannerLeadsWhereItsLinkSays) {
  // The links open popups by type, so the popups must exist before the taps.
  for (const PopupType type : {PopupType::Shop, PopupType::Subscribe, PopupType::ChristmasWish}) {
    root().AddChild("Popup").Add<shell::PopupBase>(type);
  }
  Open();
  // Closes the popup of the previous link, since it would cover the carousel, then moves one
  // banner on and taps it. The swipe takes a whole second so that it does not count as a fling and
  // skip a banner.
  const auto tapNext = [&] {
    popups().Pop();
    Swipe(-0.6f * kTabWidth, 1);
    driver().Tap("Banner");
    RunFrames(2);
    return events.Last<BannerClicked>().linkType;
  };

  ASSERT_EQ(tapNext(), Subscribe);
  EXPECT_EQ(popups().top()->popupType(), PopupType::Subscribe);
  ASSERT_EQ(tapNext(), Theme);
  EXPECT_EQ(events.Last<ChangeTab>().viewType, ViewType::CollectionView);
  EXPECT_EQ(events.Last<ChangeTab>().param, "butterflies");
  ASSERT_EQ(tapNext(), Shop);
  EXPECT_EQ(popups().top()->popupType(), PopupType::Shop);
  EXPECT_EQ(*popups().top()->dataAs<ViewType>(), ViewType::BannerSlider);
  ASSERT_EQ(tapNext(), Web);
  EXPECT_THAT(launcher->opened, ElementsAre(published()[4].uri));
  ASSERT_EQ(tapNext(), Christmas);
  EXPECT_EQ(popups().top()->popupType(), PopupType::ChristmasWish);

  events.Clear();
  // Long enough for two advances if the carousel were still running.
  RunSeconds(12);
  EXPECT_THAT(ShownPositions(), IsEmpty()) << "a popup covers the carousel";
}

TEST_F(BannersTest, ALinkThatIsNoWebPageIsNotOpened) {
  published().resize(1);
  published()[0].linkType = Web;
  // A link that is not a web address: the click is still reported, but nothing reaches the
  // launcher.
  published()[0].uri = "file:///etc/passwd";
  OpenWithPublished();
  driver().Tap("Banner");
  RunFrames(2);
  EXPECT_EQ(events.Count<BannerClicked>(), 1);
  EXPECT_THAT(launcher->opened, IsEmpty());
}

TEST_F(BannersTest, AVipSeesNoOffersAndTheOthersKeepTheirNumbers) {
  Open();
  // Moves to the Subscribe banner first, so that becoming a VIP removes the very banner on show.
  Swipe(-0.6f * kTabWidth, 1);
  GrantVip();
  RunSeconds(12);
  // Six banners without Subscribe and Shop leave four. Banner 1 is followed by 3, because numbers
  // are not handed out again.
  EXPECT_EQ(slider->volume(), 4);
  EXPECT_EQ(item().data()->index, 1);
  EXPECT_EQ(item("Banner+1").data()->index, 3);
}

TEST_F(BannersTest, WithNothingLeftToShowItIsEmptyAndStill) {
  // Only Shop banners stay, and `GrantVip` then takes those away as well, which leaves the list
  // empty.
  std::erase_if(published(), [](const content::Banner& banner) { return banner.linkType != Shop; });
  OpenWithPublished();
  GrantVip();
  events.Clear();
  // Hiding and showing would normally report the current banner again; here there is none to
  // report.
  slider->SetVisable(false);
  slider->SetVisable(true);
  Swipe(-kTabWidth, 0.2f);
  RunSeconds(12);
  EXPECT_THAT(slider->content().children(), IsEmpty());
  EXPECT_EQ(slider->content().anchoredPosition().x, 0);
  EXPECT_THAT(ShownPositions(), IsEmpty());
}

TEST_F(BannersTest, WithoutLaunchDataAPlaceholderLeadsToTheShop) {
  Framework::Model<content::LaunchDataModel>().launchData.reset();
  browse::BannerList list;
  list.BuildLoadTask();
  ASSERT_EQ(list.Length(), 1);
  EXPECT_EQ(list[0].linkType, Shop);
  // The placeholder has index 0, which keeps it apart from published banners, whose numbers start
  // at 1.
  EXPECT_EQ(list[0].index, 0);
}

TEST_F(BannersTest, HiddenItHoldsNoPicturesAndDoesNotAdvance) {
  Open();
  // The picture arrives some frames later, so the test waits for it before checking that hiding
  // lets it go.
  RunUntil([&] { return item().image().texture() != nullptr; });
  slider->SetVisable(false);
  RunSeconds(12);
  EXPECT_EQ(item().image().texture(), nullptr);

  slider->SetVisable(true);
  // The second 1 comes from showing the carousel again. No 2 or 3 appears, so the 12 hidden
  // seconds brought no advance.
  EXPECT_THAT(ShownPositions(), ElementsAre(1, 1));
  RunUntil([&] { return item().image().texture() != nullptr; });
}

}  // namespace
}  // namespace tessaly::test
