/*
 * Buys hint packs and VIP through the game's own pages and checks what each purchase changes. Hint
 * packs add to a stored stock that survives a new launch, while VIP ends when the game is closed,
 * so tests that need it again take it again. The helpers bring the library to a given picture,
 * read its lock or open it, and read stock and reports. The parameterised tests at the end walk
 * one road with VIP and without, so that an absent ad is compared with a run where it does appear.
 */
#include <gmock/gmock.h>

#include "browse/banners/library_banner_slider.h"
#include "browse/card/picture_card.h"
#include "content/player/item_storage.h"
#include "economy/ads/advertisement_service.h"
#include "economy/guides/engagement.h"
#include "economy/privileges/privilege_service.h"
#include "engine/scene/stage.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/flow/picture_gameplay_view.h"
#include "tests/journeys/support/journey.h"

namespace tessaly::test {
namespace {

using content::PictureUnlockType;

class ShopJourney : public Journey {
 protected:
  // Starts from a page with the bottom navigation and ends in the library, where ScrollTo and
  // OpenPicture can go on.
  void TakeVipInTheShop() {
    Play("tap NavDaily\nwait 1\ntap NavShop\nwait 1\ntap VipBuy\nwait 1\ntap ShopBack\nwait 0.5");
    Play("tap NavLibrary\nwait 1");
  }

  /// Scrolls down the library until the picture's card is well in view.
  Node& ScrollTo(const std::string& id) {
    // Strokes go one way only, so a picture that has been scrolled past is not found again. The
    // limit of 30 strokes of 300 units turns a missing card into an error instead of an endless
    // loop.
    for (int stroke = 0; stroke < 30; ++stroke) {
      Node* card = Driver::FindVisible("Picture-" + id);
      // A card can be visible at the edge yet not far enough in; with its centre at 300 or less,
      // another stroke follows.
      if (card && card->worldRect().center().y > 300) return *card;
      PlayUntilIdle("drag 375 900 375 600 1\nwait 1.5");
    }
    throw std::runtime_error("No card for " + id);
  }

  void OpenPicture(const std::string& id) {
    ScrollTo(id);
    PlayUntil<PicturePrepareFinished>("tap Picture-" + id);
    Play("wait 2");
  }

  PictureUnlockType LockOn(const std::string& id) {
    return ScrollTo(id).GetAllInChildren<browse::PictureCard>().at(0)->unlockType();
  }

  // Searches the raw text of the report file, which must exist by then, as value() throws
  // otherwise.
  bool Reported(std::string_view event) const {
    const auto reports = platform::ReadFile(options.dataDir / "Reports/firebase.jsonl").value();
    return !std::ranges::search(reports, event).empty();
  }

  template <class T>
  static T& Find() {
    // Takes the first one in the tree; at(0) fails the test with an exception if there is none.
    return *Stage::Get().root().GetAllInChildren<T>().at(0);
  }
  static int Stock(ItemType type) {
    return Framework::Model<content::ItemStorage>().GetProxy(type).count();
  }
};

TEST_F(ShopJourney, HintPacksAddUpAndOutlastARestart) {
  LaunchToLibrary();
  const int before = Stock(ItemType::AutoFind);
  Play("tap NavDaily\nwait 1\ntap NavShop\nwait 1\ntap HintPack3Buy\nwait 0.5");
  // The shop was reached from the daily page, and the report has to name that page.
  EXPECT_EQ(game().Fired<IapViewShown>().at(0).location, ViewType::DailyView);
  EXPECT_TRUE(
      ShowsText(ShowToastMessage{ShowToastMessage::MessageType::PurchaseSucceeded}.toastText()));

  LaunchToLibrary();
  OpenPicture("starter-1");
  Play("tap GameShop\nwait 1");
  // The banner gives way while the shop is open over the picture and returns once it is closed.
  EXPECT_FALSE(Shows("AdBanner"));
  Play("tap HintPack1Buy\nwait 1\nback\nwait 1");
  EXPECT_TRUE(Shows("AdBanner"));
  // One pack was bought before the restart and one after, so both must be in the sum: a stock of 3
  // ends at 3 + 48 + 6 = 57.
  EXPECT_EQ(Stock(ItemType::AutoFind), before + 48 + 6);
  EXPECT_TRUE(ShowsText(std::to_string(before + 48 + 6)));
}

TEST_F(ShopJourney, VipClearsThePagesOfOffersUntilTheGameIsClosed) {
  // Makes a round trip that begins and ends in the library, so it can be run again at once.
  const auto expectOffers = [this](bool offered) {
    Play("tap NavDaily\nwait 1");
    EXPECT_EQ(Shows("NavShop"), offered);
    Play("tap NavGallery\nwait 1\ntap GallerySettings\nwait 1");
    EXPECT_EQ(Shows("SettingVip"), offered);
    Play("back\nwait 0.5\ntap NavLibrary\nwait 1");
  };

  LaunchToLibrary();
  const int banners = Find<browse::LibraryBannerSlider>().volume();
  expectOffers(true);

  Play("tap NavGallery\nwait 1\ntap GallerySettings\nwait 1\ntap SettingVip\nwait 1");
  Play("tap SubscribeYearly\ntap SubscribeContinue\nwait 1\ntap SettingsBack\nwait 0.5");
  EXPECT_EQ(game().Fired<SubscribePurchased>().at(0).type, "3");
  expectOffers(false);
  // Two of the library's banners are offers that VIP takes away.
  EXPECT_EQ(Find<browse::LibraryBannerSlider>().volume(), banners - 2);

  LaunchToLibrary();
  expectOffers(true);
}

TEST_F(ShopJourney, ALockedPictureLeadsToVipAndThenEveryPictureIsFree) {
  LaunchToLibrary();
  EXPECT_EQ(LockOn("glass-7"), PictureUnlockType::Video);
  EXPECT_EQ(LockOn("tiles-11"), PictureUnlockType::VIP);
  // Tapping a picture locked for VIP brings up the subscription instead of the picture, and no
  // plan has to be chosen first.
  Play("tap Picture-tiles-11\nwait 2\ntap SubscribeContinue\nwait 1");
  EXPECT_EQ(LockOn("tiles-11"), PictureUnlockType::None);
  OpenPicture("tiles-11");

  // The restart drops VIP, so the picture locked by a video is tested with a privilege taken anew,
  // this time in the shop.
  LaunchToLibrary();
  TakeVipInTheShop();
  EXPECT_EQ(LockOn("glass-7"), PictureUnlockType::None);
  OpenPicture("glass-7");
  EXPECT_TRUE(game().Fired<ADVideoShow>().empty());
}

TEST_F(ShopJourney, VipTakenInAPictureEndsItsAdsAndMakesItsItemsFree) {
  LaunchToLibrary();
  // Adding the difference sets the total to exactly 3 whatever it was: from 1 it adds 2.
  economy::Engagement::AddUser_PaintSum_Count(3 - economy::Engagement::user_PaintSum_Count());
  OpenPicture("starter-1");
  const int hints = Stock(ItemType::AutoFind);
  const int buckets = Stock(ItemType::AutoFill);
  Play("tap Hint\nwait 2");
  EXPECT_EQ(Stock(ItemType::AutoFind), hints - 1);
  EXPECT_TRUE(Shows("AdBanner") && Shows("GiftMarker"));

  Play("tap GameShop\nwait 1\ntap VipBuy\nwait 1");
  EXPECT_FALSE(Shows("VipBanner"));
  Play("tap ShopBack\nwait 1");
  EXPECT_FALSE(Shows("AdBanner") || Shows("GiftMarker"));

  Play("tap ResetZoom\nwait 2\ntap Hint\nwait 2\ntap Bucket\nwait 8");
  // One hint was used before VIP and one after, but only the first was taken from the stock.
  EXPECT_EQ(game().Fired<UseAutoFind>().size(), 2u);
  EXPECT_EQ(game().Fired<UseAutoFill>().size(), 1u);
  EXPECT_EQ(Stock(ItemType::AutoFind), hints - 1);
  EXPECT_EQ(Stock(ItemType::AutoFill), buckets);

  // No frame runs between the call and the check, so a VIP's reward must be granted at once,
  // without a video.
  const auto video = Framework::Service<economy::AdvertisementService>().ShowVideo(
      economy::UseItem(ItemType::AutoFind));
  EXPECT_TRUE(video.done() && video.result());
}

/// The same road with the privilege and without, so that what a VIP is spared is known to be there.
class WithOrWithoutVip : public ShopJourney, public ::testing::WithParamInterface<bool> {
 protected:
  void OpenStarterPicture(const std::string& settings = "{}") {
    LaunchToLibrary(settings);
    // The count is set and VIP taken before the picture opens, so that the picture starts under
    // both.
    economy::Engagement::AddUser_PaintSum_Count(2 - economy::Engagement::user_PaintSum_Count());
    if (vip) TakeVipInTheShop();
    OpenPicture("starter-1");
  }

  const bool vip = GetParam();
};

INSTANTIATE_TEST_SUITE_P(ShopJourney, WithOrWithoutVip, ::testing::Bool());

TEST_P(WithOrWithoutVip, OnlyOthersMeetTheAdsTheWatermarkAndThePremiumGuide) {
  OpenStarterPicture();
  Play("wait 10");
  EXPECT_EQ(Shows("AdBanner"), !vip);
  // The palette bar sits higher when it has to make room for the ad banner.
  EXPECT_EQ(Driver::FindVisible("PaletteBar")->anchoredPosition().y > 50, !vip);
  EXPECT_EQ(game().Fired<ShowRewardedAdPromoteButton>().empty(), vip);

  PlayUntil<PictureFinished>("paint all");
  RunUntil([] { return Shows("LevelClearContinue"); });
  Play("wait 5");
  EXPECT_EQ(Shows("RemoveWatermark"), !vip);
  EXPECT_EQ(std::ranges::count(game().Fired<PushNotification>(), NotificationType::PremiumGuide,
                               &PushNotification::notificationType),
            vip ? 0 : 1);
}

TEST_P(WithOrWithoutVip, OnlyOthersHaveAWatchButtonAndReportAMissingInterstitial) {
  OpenStarterPicture(
      R"({"standIns": {"adsAvailable": false, "remoteConfig": {"hint2_show": {"way": 1}}}})");
  EXPECT_EQ(Shows("WatchButton"), !vip);
  // The game is closed before its report file is read.
  Quit();
  EXPECT_EQ(Reported("inter_ad_failure_before_pic_gameplay"), !vip);
}

}  // namespace
}  // namespace tessaly::test
