/*
 * Checks the ad service against a placeholder platform: which requests may show, what answer they
 * give and which events they leave. `Show` drives one request to its answer, and `Steps` then
 * picks one ad type out of the mixed event stream. In the `Ads` tests a scripted viewer with a
 * habit stands for the player; `PlaceholderScreens` taps through the actual ad view instead. Tests
 * that change `settings` call `RestartEconomy` afterwards, so that the services start with the new
 * values.
 */
#include <gmock/gmock.h>

#include "content/pictures/picture_data.h"
#include "economy/ads/max_wrapper.h"
#include "economy/ads/placeholder_ad_view.h"
#include "engine/input/input.h"
#include "tests/economy/support/economy_test.h"

namespace tessaly::economy {
namespace {

using platform::PlaceholderAds;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Habit = test::AdViewer::Habit;
using enum AdvertisementEvent::ActionType;

class Ads : public test::EconomyTest {
 protected:
  /// Also lets the next one load.
  bool Show(const AdvertisementVideoRequest& request) {
    const bool answer = Await(ads().ShowVideo(request));
    RunFrames(2);
    return answer;
  }

  std::vector<AdvertisementEvent::ActionType> Steps(AdvertisementType type) const {
    std::vector<AdvertisementEvent::ActionType> steps;
    for (const auto& event : events.All<AdvertisementEvent>()) {
      if (event.adType == type) steps.push_back(event.actionType);
    }
    return steps;
  }

  static PicturePtr Picture(content::PictureUnlockType unlockType) {
    auto picture = std::make_shared<content::PictureData>("picture");
    picture->unlockType = unlockType;
    return picture;
  }
};

TEST_F(Ads, EachInterstitialPlacementFollowsItsOwnSwitch) {
  using enum content::PictureUnlockType;
  EXPECT_FALSE(EnterPicture(Picture(None)).blocked());
  EXPECT_TRUE(EnterPicture(Picture(None), /*disabled=*/true).blocked());
  EXPECT_TRUE(EnterPicture(Picture(Video)).blocked());
  EXPECT_TRUE(EnterPicture(nullptr).blocked());
  EXPECT_FALSE(ExitPicture().blocked());
  EXPECT_TRUE(EnterDaily().blocked());
  EXPECT_TRUE(ApplicationResume(59).blocked());
  EXPECT_FALSE(ApplicationResume(60).blocked());

  GlobalConfig& config = Framework::globalConfig();
  config.is_entercolor_open = config.is_quitcolor_open = 0;
  config.dailyUnlockWillRequestInterstitial = true;
  config.resumeGameWillRequestInterstitial = false;
  // The three refusals show no ad and so start no cooldown, which would otherwise hold back the
  // last request.
  EXPECT_FALSE(Show(EnterPicture(Picture(None))));
  EXPECT_FALSE(Show(ExitPicture()));
  EXPECT_FALSE(Show(ApplicationResume(60)));
  EXPECT_TRUE(Show(EnterDaily()));
}

TEST_F(Ads, AWatchedVideoIsReportedStepByStepWithItsRevenue) {
  settings.standIns.adRevenue = 0.25;
  RestartEconomy();

  const Task<bool> answer = ads().ShowVideo(UseItem(ItemType::AutoFill));
  EXPECT_FALSE(answer.done());
  EXPECT_TRUE(Await(answer));
  // The answer comes when the video closes; the two frames are for the next load, which adds the
  // last two steps below.
  RunFrames(2);

  EXPECT_THAT(Steps(AdvertisementType::Rewarded),
              ElementsAre(Request, Present, Close, Load, LoadSucceeded));
  EXPECT_EQ(events.Last<ADVideoShow>().scene, "1bucket");
  EXPECT_EQ(events.Last<RewardedAdShown>().source, "1bucket");
  const auto revenue = events.Last<AdRevenueReceived>();
  EXPECT_EQ(revenue.revenue, 0.25);
  EXPECT_EQ(revenue.adType, "Rewarded");
  EXPECT_EQ(revenue.adUnitName, settings.adMediation.rewarded);
}

TEST_F(Ads, AVideoThatIsClosedEarlyEarnsNothingThoughTheLastOneDid) {
  // A rewarded run comes first, so that a reward remembered from it would turn the next answer
  // into yes.
  ASSERT_TRUE(Show(PictureUnlock()));
  events.Clear();
  viewer.habit = Habit::ClosesEarly;

  EXPECT_FALSE(Show(PictureUnlock()));
  // A close without the reward is reported as `PresentFailed`, where a full view gives `Close`.
  EXPECT_THAT(Steps(AdvertisementType::Rewarded),
              ElementsAre(Request, Present, PresentFailed, Load, LoadSucceeded));
  EXPECT_EQ(events.Count<RewardedAdShown>(), 0);
}

TEST_F(Ads, TheCooldownLastsAMinuteNotCountingVideos) {
  ASSERT_TRUE(Show(ExitPicture()));
  EXPECT_EQ(events.Last<ADInterstitialShow>().scene, "quit_paint");

  // This video is closed unrewarded, so the refusal below comes from the cooldown and not from the
  // rule against an interstitial after a reward.
  viewer.habit = Habit::LeavesItOpen;
  const Task<bool> video = ads().ShowVideo(PictureUnlock());
  RunSeconds(20);
  PlaceholderAds::Get().Close();
  ASSERT_FALSE(Await(video));

  viewer.habit = Habit::WatchesToTheEnd;
  // By now 20 + 58 = 78 seconds have passed since the interstitial, but 58 count, so it is still
  // too early. Four more make 62, past the minute.
  RunSeconds(58);
  EXPECT_FALSE(Show(ExitPicture()));
  RunSeconds(4);
  EXPECT_TRUE(Show(ExitPicture()));
}

TEST_F(Ads, NoInterstitialFollowsARewardUntilTheStateIsReset) {
  ASSERT_TRUE(Show(AquireHintPromoted()));
  // No interstitial has been shown yet, so it is the reward and not the cooldown that refuses this
  // one.
  EXPECT_FALSE(Show(ExitPicture()));
  ads().ResetState();
  EXPECT_TRUE(Show(ExitPicture()));
}

TEST_F(Ads, ASecondRequestIsRefusedAndDoesNotSpoilTheRunningOne) {
  viewer.habit = Habit::LeavesItOpen;
  const Task<bool> video = ads().ShowVideo(WatermarkRemoval());
  // The reward is in but the video is still open. The refused calls below must leave it in place,
  // or closing the video would answer no.
  PlaceholderAds::Get().EarnReward();
  RunFrames(2);

  EXPECT_FALSE(Show(ExitPicture()));
  EXPECT_ANY_THROW(AdvertisePluginWrapper::instance().ShowRewarded("again", {}).Detach());
  PlaceholderAds::Get().Close();
  EXPECT_TRUE(Await(video));
  EXPECT_EQ(viewer.seen.size(), 1);
}

TEST_F(Ads, WithNothingToShowOnlyAVideoRequestToastsAndLoadsAreRetried) {
  settings.standIns.adsAvailable = false;
  RestartEconomy();

  EXPECT_FALSE(Show(ExitPicture()));
  EXPECT_EQ(events.Last<AdvertisementEvent>().param, AdvertisementEvent::Param(false));
  EXPECT_EQ(events.Count<ShowToastMessage>(), 0);
  EXPECT_FALSE(Show(PictureUnlock()));
  EXPECT_EQ(events.Last<ShowToastMessage>().type, ShowToastMessage::MessageType::NoAdFill);

  ads().ShowBanner("coloring");
  // Long enough for two loads to fail and be asked for again, while the third is still pending.
  RunSeconds(2.5f * PlaceholderAds::kNoFillSeconds);
  EXPECT_THAT(Steps(AdvertisementType::Rewarded), ElementsAre(LoadFailed, Load, LoadFailed, Load));
  EXPECT_THAT(viewer.seen, IsEmpty());
  EXPECT_FALSE(viewer.bannerHeight);
}

TEST_F(Ads, AFailedDisplayAnswersNoAndStartsNoCooldown) {
  // The temporary `Owner` is gone when this statement ends and takes the presenter with it, so the
  // next ad has nothing to appear on.
  PlaceholderAds::Get().SetPresenter(Owner(), viewer);
  EXPECT_FALSE(Show(ExitPicture()));
  EXPECT_THAT(Steps(AdvertisementType::Interstitial),
              ElementsAre(Request, PresentFailed, Load, LoadSucceeded));

  PlaceholderAds::Get().SetPresenter(ads(), viewer);
  EXPECT_TRUE(Show(ExitPicture()));
}

TEST_F(Ads, BeforeTheServiceIsReadyAShowThrowsAndABannerIsNotCreated) {
  PlaceholderAds service;
  MaxWrapper wrapper(service);
  ASSERT_TRUE(wrapper.Init().done());

  EXPECT_ANY_THROW(wrapper.ShowInterstitial("early", {}).Detach());
  // A banner asked for too early is dropped, not kept for later: after three frames the
  // interstitial has loaded, yet no banner step is recorded.
  wrapper.ShowBanner("early");
  RunFrames(3);
  EXPECT_THAT(Steps(AdvertisementType::Banner), IsEmpty());
  EXPECT_TRUE(wrapper.HasInterstitial());
}

TEST_F(Ads, ARequestOfNeitherKindIsIllegal) {
  EXPECT_FALSE(Show(AdvertisementVideoRequest(AdvertisementType::Rewarded)));
  EXPECT_TRUE(log.Contains("Illegal advertisement request"));
}

TEST_F(Ads, ABannerThatIsHiddenWhileItLoadsNeverAppears) {
  ads().ShowBanner("coloring");
  ads().HideBanner();
  RunFrames(3);
  EXPECT_FALSE(viewer.bannerHeight);
  EXPECT_EQ(events.Count<BannerADRectRefresh>(), 0);
}

TEST_F(Ads, VipTakesTheBannerDownAndGetsEveryRewardWithoutAVideo) {
  ads().ShowBanner("coloring");
  RunFrames(3);
  EXPECT_EQ(viewer.bannerHeight, 100);
  EXPECT_EQ(events.Last<BannerADRectRefresh>().bannerHeight, 100);
  EXPECT_EQ(events.Last<AdRevenueReceived>().adType, "Banner");

  GrantVip();
  EXPECT_FALSE(viewer.bannerHeight);
  events.Clear();
  ads().ShowBanner("coloring");
  EXPECT_TRUE(Show(PictureUnlock()));
  EXPECT_TRUE(Show(EnterDaily()));
  // Not one event: for a VIP both requests are answered yes before an ad is asked for.
  EXPECT_THAT(events.names(), IsEmpty());
}

TEST_F(Ads, ANewcomersInterstitialsBeginWithTheThirdPicture) {
  // Without this key the restart counts as a first launch, and the first two pictures bring no
  // interstitial.
  platform::Prefs().DeleteKey("GAME_LAUNCHED");
  RestartEconomy();
  for (const bool shown : {false, false, true}) {
    Fire(PictureBegan{});
    EXPECT_EQ(Await(ads().ShowVideo(ExitPicture())), shown);
  }
}

/// The placeholder's real screens, over a button that covers the screen.
class PlaceholderScreens : public Ads {
 protected:
  PlaceholderScreens() {
    OpenCanvas();
    // Added before the ad view and so lies beneath it; its count tells whether a touch has passed
    // through.
    ui::Pressable(ui::Group(root(), "Beneath"), [this] { ++tapsBeneath; });
    root().AddChild("Ads").Add<PlaceholderAdView>();
  }

  bool BackKeyGetsThrough() {
    Input::Get().PressBack();
    RunFrames();
    // Still set after a frame means that no screen has used up the key press.
    return Input::Get().backPressed();
  }

  int tapsBeneath = 0;
};

TEST_F(PlaceholderScreens, AnInterstitialTakesTouchesAndIsClosedByTheBackKey) {
  const Task<bool> answer = ads().ShowVideo(ExitPicture());
  driver().Tap(Vec2(20, 20));
  driver().Tap("AdCard");
  RunSeconds(10);
  EXPECT_FALSE(answer.done());
  EXPECT_EQ(tapsBeneath, 0);

  EXPECT_FALSE(BackKeyGetsThrough());
  EXPECT_TRUE(Await(answer));
  EXPECT_THAT(Steps(AdvertisementType::Interstitial),
              ElementsAre(Request, Present, Click, Close, Load));
  EXPECT_TRUE(BackKeyGetsThrough());
  driver().Tap(Vec2(20, 20));
  EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(PlaceholderScreens, AVideoRewardsOnlyAfterItsWholeCountdown) {
  const Task<bool> skipped = ads().ShowVideo(PictureUnlock());
  // The countdown ends between 2.8 and 3.8 seconds: closing at 2.8 forfeits the reward, while the
  // second video, left alone, answers yes within the next second.
  RunSeconds(2.8f);
  driver().Tap("AdClose");
  EXPECT_FALSE(Await(skipped));
  RunFrames(2);

  const Task<bool> watched = ads().ShowVideo(PictureUnlock());
  EXPECT_FALSE(BackKeyGetsThrough());
  RunSeconds(2.8f);
  EXPECT_FALSE(watched.done());
  RunSeconds(1);
  ASSERT_TRUE(watched.done());
  EXPECT_TRUE(watched.result());
  EXPECT_FALSE(Driver::FindVisible("AdCard"));
}

}  // namespace
}  // namespace tessaly::economy
