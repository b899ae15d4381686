/*
 * Checks the two helpers, the hint that finds a region and the bucket that fills ten, together
 * with what pays for them: stock, VIP status or a video. The fixture puts two of each in stock
 * before the game starts. Later tests cover the prompts shown to an idle player and the gift at a
 * share of the picture. Configuration, stock and finished-picture counts are set before Start.
 */
#include <gmock/gmock.h>

#include "economy/guides/engagement.h"
#include "gameplay/hud/game_view_use_item_button.h"
#include "gameplay/hud/gamplay_progresser.h"
#include "tests/gameplay/support/game_view_test.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class Items : public GameViewTest {
 protected:
  Items() {
    for (const ItemType type : {ItemType::AutoFind, ItemType::AutoFill}) {
      items().ReplenishItem(type, 2);
    }
  }

  static int stock(ItemType type) { return items().GetProxy(type).count(); }
  static void Empty(ItemType type) { items().ConsumeItem(type, stock(type)); }

  /// The hint button's badge, as the player reads it.
  std::string badge() const {
    // The video and free marks take precedence over the number, so the count is read only when
    // neither is showing.
    Node& button = view->layout().hintButton.node();
    if (button.Find("Watch")->activeInHierarchy()) return "video";
    if (button.Find("Free")->activeInHierarchy()) return "free";
    return button.Find("Count")->Get<Text>()->text();
  }

  /// How often the hint button begins to pulse in that time.
  int CountPulses(float seconds) {
    int pulses = 0;
    const Node& button = view->layout().hintButton.node();
    // A pulse counts when the button grows past 1.1 after at least 60 quiet frames, one second.
    // Several swells in quick succession are thus one pulse. Starting at 60 lets the very first
    // one count.
    for (int quiet = 60, frame = 0; frame < seconds * 60; ++frame) {
      RunFrames();
      if (button.scale().x > 1.1f && quiet >= 60) ++pulses;
      quiet = button.scale().x > 1.1f ? 0 : quiet + 1;
    }
    return pulses;
  }
};

TEST_F(Items, AHintCentresTheNextRegionAndCostsNothingWhileThatIsCentred) {
  Start();
  const Vec2 middle = view->layout().imageRenderer.worldPosition();
  EXPECT_EQ(badge(), "2");
  EXPECT_EQ(Driver::FindVisible("ResetZoom"), nullptr);
  driver().Tap("Hint");
  RunSeconds(2);
  EXPECT_LT(Distance(ScreenPointOf(*picture().NextRegion()), middle), 15);
  EXPECT_EQ(events.Last<RewardConsumed>().hint_count, 1);

  // The region is still centred and unfilled, so this second hint takes nothing and the badge
  // stays at 1.
  driver().Tap("Hint");
  EXPECT_EQ(badge(), "1");
  EXPECT_EQ(picture().autoFindUsed, 1);

  driver().Tap("ResetZoom");
  RunSeconds(2);
  EXPECT_EQ(view->layout().scrollViewController.scale(), 1);
  EXPECT_EQ(Driver::FindVisible("ResetZoom"), nullptr);
}

TEST_F(Items, TheBucketFillsTenThroughTheColoursWithOrWithoutAnimationAndAutoSwitch) {
  GrantVip();
  Start();
  EXPECT_EQ(badge(), "free");
  for (const bool animated : {true, false}) {
    for (const bool autoSwitch : {false, true}) {
      controller().SetBucketAnimation_Switch(animated);
      controller().SetAutoSwitch_Switch(autoSwitch);
      // Completing a colour with the switch off leaves nothing selected, so the bucket has to find
      // a colour itself. The count is taken afterwards to keep these fills out of the ten.
      if (!autoSwitch) CompleteColor();
      const int before = fills();
      driver().Tap("Bucket");
      EXPECT_EQ(popups().blocking(), animated);
      // With animation the fills arrive one by one while the screen is blocked; without it all ten
      // are there as soon as the tap returns.
      EXPECT_EQ(fills() - before, animated ? 0 : 10);

      RunSeconds(animated ? 7 : 0.1f);
      EXPECT_FALSE(popups().blocking());
      EXPECT_EQ(fills() - before, 10);
      EXPECT_EQ(palette().selectedItem()->index(), picture().currentPlan->index);
      EXPECT_FALSE(picture().currentPlan->complete());
    }
  }
  // Four buckets were used, yet the stock is untouched, because a VIP does not pay.
  EXPECT_EQ(stock(ItemType::AutoFill), 2);
  EXPECT_EQ(events.Last<RewardConsumed>().VIP, 1);
  EXPECT_EQ(events.Last<RewardConsumed>().hint_count, -1);
}

TEST_F(Items, ABucketWithFewRegionsLeftFinishesThePicture) {
  Start();
  // Three regions are left for a bucket of ten; it has to stop there, finish the picture and still
  // cost one item.
  Paint(kRegions - 3);
  driver().Tap("Bucket");
  RunUntil([this] { return !exits.empty(); });
  EXPECT_EQ(exits[0].levelProgress->progress, 100);
  EXPECT_EQ(exits[0].autoFillUsed, 1);
  EXPECT_EQ(stock(ItemType::AutoFill), 1);
}

TEST_F(Items, TheReportedFillsCountTapsButNotTheBucket) {
  Start();
  driver().Tap("Bucket");
  RunSeconds(8);
  Paint(1);
  // Ten from the bucket and one by hand; the event reports the latter alone.
  EXPECT_EQ(fills(), 11);
  EXPECT_EQ(events.Last<Status_FilledArea>().times, 1);
}

TEST_F(Items, ABucketEndsWithItsPicture) {
  Start();
  driver().Tap("Bucket");
  // Leaves in the middle of the animation. The seven fills still to come must neither block the
  // screen nor turn up in the reopened picture.
  RunUntil([this] { return fills() == 3; });
  End();
  EXPECT_FALSE(popups().blocking());

  Start();
  RunSeconds(6);
  EXPECT_EQ(fills(), 3);
  EXPECT_EQ(Driver::FindVisible("PaintAnimation"), nullptr);
}

TEST_F(Items, WithNoneLeftAVideoPaysForOneIfItIsWatchedToTheEnd) {
  Empty(ItemType::AutoFill);
  controller().SetBucketAnimation_Switch(false);
  Start();
  viewer.habit = AdViewer::Habit::ClosesEarly;
  driver().Tap("Bucket");
  RunSeconds(5);
  // The video was closed early, so it earned nothing and the bucket stayed shut.
  EXPECT_EQ(fills(), 0);

  viewer.habit = AdViewer::Habit::WatchesToTheEnd;
  driver().Tap("Bucket");
  RunSeconds(1);
  EXPECT_THAT(viewer.seen, SizeIs(2));
  EXPECT_EQ(fills(), 10);
  // The item earned was spent at once on the ten fills.
  EXPECT_EQ(stock(ItemType::AutoFill), 0);
  EXPECT_EQ(events.Last<RewardEarned>().source, "oil");
}

TEST_F(Items, AnItemThatIsNotAppliedReachesTheStockEvenIfThePlayerLeaves) {
  Framework::globalConfig().rewardAutoApply = false;
  Empty(ItemType::AutoFind);
  Start();
  EXPECT_EQ(badge(), "video");
  driver().Tap("Hint");
  RunSeconds(1.5f);
  EXPECT_NE(Driver::FindVisible("GotHint"), nullptr);
  // With automatic use switched off, the item is still on its way while the message shows. Leaving
  // now must not lose it, nor spend it.
  EXPECT_EQ(stock(ItemType::AutoFind), 0);

  End();
  view->SetVisable(false);
  RunSeconds(1.5f);
  EXPECT_EQ(stock(ItemType::AutoFind), 1);
  EXPECT_EQ(events.Count<UseAutoFind>(), 0);
}

TEST_F(Items, TheHintPulsesOncePerIdleSpellAndTwiceAtMost) {
  Framework::globalConfig().remote_DoubleHintState.limit_time = 0;
  Start();
  // Braces evaluate from left to right, so the 14 seconds pass before the 25.
  std::vector pulses{CountPulses(14), CountPulses(25)};
  for (int spell = 0; spell < 2; ++spell) {
    Paint(1);
    pulses.push_back(CountPulses(18));
  }
  // Nothing in the first 14 seconds, then a single pulse however long the wait goes on. A fill
  // starts a new idle spell with one more pulse, and after the next fill the allowance of two is
  // used up.
  EXPECT_THAT(pulses, ElementsAre(0, 1, 1, 0));
}

TEST_F(Items, AnIdlePlayerIsOfferedAVideoOneAtATimeUpToTheLimit) {
  Framework::globalConfig().remote_DoubleHintState.limit_time = 2;
  Start();
  const auto offersAfter = [this](float seconds) {
    RunSeconds(seconds);
    return events.Count<ShowRewardedAdPromoteButton>();
  };
  EXPECT_EQ(offersAfter(7), 0);
  // Choosing a colour restarts the idle clock. Fourteen seconds have passed by the next check
  // without an offer; it comes between 7 and 9 seconds after this choice.
  palette().SetSelectedIndex(1);
  EXPECT_EQ(offersAfter(7), 0);
  EXPECT_EQ(offersAfter(2), 1);
  Paint(1);
  // The first offer is still open, so no second one joins it.
  EXPECT_EQ(offersAfter(10), 1);
  // Closing the first offer makes room for the second. Closing that one brings no third, because
  // limit_time is 2.
  for (int closed = 0; closed < 2; ++closed) {
    Fire(HideRewardedAdPromoteButton{});
    EXPECT_EQ(offersAfter(9), 2);
  }
}

TEST_F(Items, TheGiftComesOnceAtItsShareToAPlayerWithThreeFinishedPictures) {
  const auto gifts = [this] {
    return std::ranges::count(events.All<RewardedVideoEntryPresented>(), "ngift",
                              &RewardedVideoEntryPresented::source);
  };
  const Node& marker = view->layout().progress.giftIcon();
  // Adding the difference sets the count to exactly 2, whatever it was before.
  economy::Engagement::AddUser_PaintSum_Count(2 - economy::Engagement::user_PaintSum_Count());
  Start();
  EXPECT_FALSE(marker.active());
  End();

  economy::Engagement::AddUser_PaintSum_Count(3 - economy::Engagement::user_PaintSum_Count());
  Start();
  // 38 of 65 regions are 58 per cent and the marker still waits; the 39th fill reaches 60 and
  // brings the gift.
  Paint(38);
  EXPECT_TRUE(marker.active());
  EXPECT_EQ(gifts(), 0);
  Paint(1);
  EXPECT_EQ(gifts(), 1);
  EXPECT_FALSE(marker.active());
  End();

  // Reopens the picture beyond the gift's share; a further fill must not present it again.
  Start();
  Paint(1);
  EXPECT_EQ(gifts(), 1);
}

TEST_F(Items, BecomingAVipEndsTheGiftAndTheOffers) {
  economy::Engagement::AddUser_PaintSum_Count(3 - economy::Engagement::user_PaintSum_Count());
  Start();
  // Drops what Start reported, so only entries presented after the change to VIP count.
  events.Clear();
  GrantVip();
  EXPECT_FALSE(view->layout().progress.giftIcon().active());
  // 45 fills go past the 39 at which the gift would come, and the ten seconds outlast the wait for
  // an offer.
  Paint(45);
  RunSeconds(10);
  EXPECT_EQ(events.Count<RewardedVideoEntryPresented>(), 0);
}

}  // namespace
}  // namespace tessaly::test
