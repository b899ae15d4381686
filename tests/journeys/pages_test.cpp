/*
 * Walks through the daily feed, the banners and the gallery tabs, and checks that each shows the
 * right pictures or leads to the right page. What is on screen is read from the names of the
 * visible nodes, and the rest from fired events. The helpers for opening and leaving a picture let
 * a test go into a picture and come back to the page it left. They pause after each move, because
 * cards and banners are read or tapped where they come to rest.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/pictures/picture_data.h"
#include "engine/ui/text.h"
#include "frame/events/events.h"
#include "sample/sample_server.h"
#include "tests/journeys/support/journey.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;

constexpr char kWithoutAds[] = R"({"standIns": {"adsAvailable": false}})";

class PagesJourney : public Journey {
 protected:
  /// The names of the cards in view, without their prefix.
  static std::vector<std::string> PicturesInView() {
    constexpr std::string_view kPrefix = "Picture-";
    std::vector<std::string> ids;
    Driver::ForEachVisible([&](Node& node, Rect, int) {
      if (node.name().starts_with(kPrefix)) ids.push_back(node.name().substr(kPrefix.size()));
    });
    return ids;
  }

  std::vector<std::string> PicturesUnder(const std::string& tabButton) {
    Play("tap " + tabButton + "\nwait 1.5");
    // Cards of the tab just left could still be in view during the change, so the names are read
    // after everything has settled.
    EXPECT_TRUE(driver().RunUntilIdle());
    driver().RunFrames();
    return PicturesInView();
  }

  void OpenPicture(const std::string& button) {
    Play("tap " + button + "\nuntil PicturePrepareFinished\nwait 3");
  }

  void LeavePicture() {
    Play("back\nwait 1");
    // The prompt does not come up at every leaving, so it is answered only if it is there.
    if (Shows("UrgeLeave")) Play("tap UrgeLeave");
    RunUntil([] { return Shows("NavGallery"); });
    Play("wait 2");
  }

  /// Returns the link of the banner that it has brought to the middle.
  BannerLinkType SwipeToNextBanner() {
    Play("drag 600 240 240 240 1\nwait 1");
    // The events of a launch add up, so the last one belongs to the banner that this swipe brought
    // in.
    return game().Fired<BannerShown>().back().linkType;
  }
};

TEST_F(PagesJourney, TheDailyFeedPagesBackThroughTheMonthsAndKeepsItsPlaceAcrossAPicture) {
  LaunchToLibrary(kWithoutAds);
  Play("tap NavDaily");
  RunUntil([] { return Shows("MonthName"); });
  EXPECT_EQ(Driver::FindVisible("TodayDay")->Get<Text>()->text(), "7");

  std::set<std::string> days;
  std::vector<std::string> months;
  // Starts at 1 so that it differs from the empty set and the first round runs. After that the
  // loop goes on until a drag brings no new day, which means that the feed has reached its end.
  for (std::size_t before = 1; before != days.size();) {
    before = days.size();
    // Drags overlap, so the same day is seen more than once. The set counts it once.
    for (const std::string& id : PicturesInView()) days.insert(id);
    if (const Node* bar = Driver::FindVisible("MonthName")) {
      const std::string& month = bar->Get<Text>()->text();
      // The month's name stays in view over several drags and is noted only when it changes, which
      // keeps the months in the order they were met.
      if (months.empty() || months.back() != month) months.push_back(month);
    }
    PlayUntilIdle("drag 375 1000 375 400 2\nwait 2");
  }
  EXPECT_THAT(months, ElementsAre("March", "February", "January", "December"));
  EXPECT_EQ(days.size(), 93u);

  const std::vector<std::string> oldest = PicturesInView();
  const std::string chosen = oldest[oldest.size() / 2];
  OpenPicture("Picture-" + chosen);
  LeavePicture();
  // The same cards must be in view as before the picture was opened. Their order is left open, as
  // only the place in the feed matters.
  EXPECT_THAT(PicturesInView(), testing::UnorderedElementsAreArray(oldest));
}

TEST_F(PagesJourney, BannersLeadToTheDailyPageTheOffersAndTheWebAndAVipSeesNoOffers) {
  LaunchToLibrary(kWithoutAds);
  Play("tap Banner");
  RunUntil([] { return Shows("DailyToday"); });
  Play("tap NavLibrary\nwait 1");

  // The banners form a ring that starts at the daily one. These checks stop the test on a
  // mismatch, because the taps that follow act on whichever banner is in the middle.
  ASSERT_EQ(SwipeToNextBanner(), BannerLinkType::Subscribe);
  ASSERT_EQ(SwipeToNextBanner(), BannerLinkType::Theme);
  ASSERT_EQ(SwipeToNextBanner(), BannerLinkType::Shop);
  Play("tap Banner\nwait 1");
  EXPECT_TRUE(Shows("ShopList"));
  Play("back\nwait 1");

  ASSERT_EQ(SwipeToNextBanner(), BannerLinkType::Web);
  Play("tap Banner\nwait 1");
  EXPECT_THAT(game().launcher().opened, ElementsAre(testing::StartsWith("https://")));

  ASSERT_EQ(SwipeToNextBanner(), BannerLinkType::Christmas);
  ASSERT_EQ(SwipeToNextBanner(), BannerLinkType::Daily);
  ASSERT_EQ(SwipeToNextBanner(), BannerLinkType::Subscribe);
  Play("tap Banner\nwait 1\ntap SubscribeContinue\nuntil PrivilegeStateChanged\nwait 3");
  // With the subscription bought, the offers for it and for the shop drop out of the ring: Web
  // follows Theme directly, where Shop stood between them before.
  for (const auto link : {BannerLinkType::Theme, BannerLinkType::Web, BannerLinkType::Christmas,
                          BannerLinkType::Daily}) {
    EXPECT_EQ(SwipeToNextBanner(), link);
  }
}

TEST_F(PagesJourney, PicturesAreFoundUnderAllThreeGalleryTabsAlsoAfterARestart) {
  const std::string starter(sample::kStarterPictureId);
  LaunchToLibrary(kWithoutAds);
  Play("tap NavGallery\nwait 1");
  EXPECT_TRUE(ShowsText("Nothing in progress"));
  Play("tap GalleryGoToLibrary\nwait 1");

  const Rect loved = Driver::FindVisible("Picture-animal-1")->worldRect();
  // The heart sits near a corner of the card. The point is given as fractions of the card's width
  // and height, so it holds for any card size.
  driver().Tap(loved.At({0.9f, 0.1f}));
  Play("until AddToFav\nwait 2");
  OpenPicture("Picture-" + starter);
  Play("paint 5");
  LeavePicture();

  Play("tap NavDaily");
  RunUntil([] { return Shows("MonthName"); });
  OpenPicture("DailyToday");
  // The picture of the day is not known beforehand, so its id is taken from the event of its
  // beginning.
  const std::string today = game().Fired<PictureBegan>().back().level->id;
  Play("paint 5");
  LeavePicture();

  Play("tap NavGallery\nwait 1");
  // The picture with the heart is missing here, because it was never painted.
  EXPECT_THAT(PicturesUnder("GalleryInProgress"), testing::UnorderedElementsAre(today, starter));
  OpenPicture("Picture-" + starter);
  Play("paint all\nuntil PictureFinished");
  RunUntil([] { return Shows("LevelClearContinue"); });
  Play("wait 5\ntap LevelClearContinue\nwait 3");

  // The same three checks run twice, first on what the game has in memory and then on what a new
  // launch reads back.
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after the restart" : "before the restart");
    if (restarted) {
      LaunchToLibrary(kWithoutAds);
      Play("tap NavGallery\nwait 1");
    }
    EXPECT_THAT(PicturesUnder("GalleryInProgress"), ElementsAre(today));
    EXPECT_THAT(PicturesUnder("GalleryCompleted"), ElementsAre(starter));
    EXPECT_THAT(PicturesUnder("GalleryFavourites"), ElementsAre("animal-1"));
  }
}

}  // namespace
}  // namespace tessaly::test
