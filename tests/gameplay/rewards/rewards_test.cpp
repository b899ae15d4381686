/*
 * Plays the watch button, its timed promotion and the gift popup on a bare canvas, with taps,
 * events and simulated seconds as input. The viewer's habit, whole videos unless a test changes
 * it, decides whether a reward follows a tap. Results are read from the nodes in view and from the
 * messages gathered in `events`, which add up over the steps of a test.
 */
#include <gmock/gmock.h>

#include "gameplay/hud/animation_controllor.h"
#include "gameplay/rewards/gift_in_game_popup.h"
#include "gameplay/rewards/watch_button_layout.h"
#include "platform/platform.h"
#include "shell/theme/builders.h"
#include "tests/economy/support/economy_test.h"

namespace tessaly::gameplay {
namespace {

using ::testing::ElementsAre;
using Habit = test::AdViewer::Habit;

class RewardsTest : public test::EconomyTest {
 protected:
  static constexpr Vec2 kMarker{300, 1250};

  RewardsTest() {
    OpenCanvas();
    Node& slot = ui::Group(root(), "Slot", ui::At(Anchor::kTopRight, {-40, -40}, {112, 112}));
    AddWatchButtons(slot);
    ui::Group(root(), "Gained").Add<AnimationControllor>(slot, slot);
    gift = &root().AddChild("GiftPopup").Add<GiftInGamePopup>();
  }

  static bool Shows(std::string_view name) { return Driver::FindVisible(name) != nullptr; }

  // The setting is written before `PictureBegan` goes out, so whatever reads it on that event
  // already finds 1.
  static void UseNewButton() {
    platform::Prefs().SetInt(GlobalConfig::kUseNewWatchButtonKey, 1);
    Fire(PictureBegan{});
  }

  std::vector<std::string> rewardSources() const {
    std::vector<std::string> sources;
    for (const auto& reward : events.All<RewardEarned>()) sources.push_back(reward.source);
    return sources;
  }

  GiftInGamePopup* gift = nullptr;
};

TEST_F(RewardsTest, TheWatchButtonGivesTwoHintsOnceTheyHaveLandedAndOnlyForAWholeVideo) {
  viewer.habit = Habit::ClosesEarly;
  driver().Tap("WatchButton");
  RunSeconds(5);

  viewer.habit = Habit::WatchesToTheEnd;
  driver().Tap("WatchButton");
  RunSeconds(2);
  // Both videos have been seen by now, the one closed early included, but the hints are still on
  // their way and are counted during the third second.
  EXPECT_EQ(viewer.seen.size(), 2u);
  EXPECT_EQ(events.Count<IncreaseItem>(), 0);
  RunSeconds(1);
  EXPECT_EQ(events.Last<IncreaseItem>().itemCount, 2);
  EXPECT_THAT(rewardSources(), ElementsAre("2hints"));
}

TEST_F(RewardsTest, ThePlainButtonStaysForThoseWithoutPromotionsUntilTheyAreVip) {
  Fire(PictureBegan{});
  Fire(ShowRewardedAdPromoteButton{5});
  RunSeconds(1);
  EXPECT_TRUE(Shows("WatchButton"));
  EXPECT_FALSE(Shows("PromotedWatchButton"));

  GrantVip();
  Fire(PictureBegan{});
  EXPECT_FALSE(Shows("WatchButton"));
}

TEST_F(RewardsTest, APromotionRunsDownOnceHoweverManyPicturesWereOpened) {
  UseNewButton();
  for (int i = 0; i < 3; ++i) Fire(PicturePrepareFinished{});
  Fire(ShowRewardedAdPromoteButton{5});
  RunSeconds(3);
  // The first promotion has 2 of its 5 seconds left. This request must not stretch it to 60: after
  // 3 + 2 seconds the button is still there, and one second later it is gone.
  Fire(ShowRewardedAdPromoteButton{60});
  RunSeconds(2);
  EXPECT_TRUE(Shows("PromotedWatchButton"));
  EXPECT_FALSE(Shows("WatchButton"));

  RunSeconds(1);
  EXPECT_FALSE(Shows("PromotedWatchButton"));
  EXPECT_EQ(events.Count<HideRewardedAdPromoteButton>(), 1);
}

TEST_F(RewardsTest, ATapEndsAPromotionWithAVideoAndAResetEndsItQuietly) {
  UseNewButton();
  Fire(ShowRewardedAdPromoteButton{60});
  RunSeconds(0.1f);
  Fire(ResetRewardedAdPromoteButton{});
  RunSeconds(1);
  EXPECT_FALSE(Shows("PromotedWatchButton"));
  // A reset sends no hide message, so the single one counted at the end comes from the tap.
  EXPECT_EQ(events.Count<HideRewardedAdPromoteButton>(), 0);

  Fire(ShowRewardedAdPromoteButton{60});
  RunSeconds(1);
  driver().Tap("PromotedWatchButton");
  RunSeconds(3);
  EXPECT_EQ(events.Count<HideRewardedAdPromoteButton>(), 1);
  EXPECT_THAT(rewardSources(), ElementsAre("2hints"));
}

TEST_F(RewardsTest, TheGiftStartsAtItsMarkerAndOffersTheWayOutLastAlsoTheSecondTime) {
  // Both rounds use the same popup object, so the second shows that nothing is left over from the
  // first, neither the gift's position nor buttons already in view.
  for (int time = 0; time < 2; ++time) {
    popups().PushType(PopupType::GiftInGame, kMarker);
    EXPECT_LT(Distance(root().Find("Gift")->worldPosition(), kMarker), 0.01f);
    RunSeconds(3.7f);
    EXPECT_FALSE(Shows("GiftWatch"));
    RunSeconds(4.2f);
    EXPECT_TRUE(Shows("GiftWatch"));
    EXPECT_FALSE(Shows("GiftContinue"));

    RunSeconds(0.5f);
    driver().Tap("GiftContinue");
    EXPECT_TRUE(gift->visable());
    RunSeconds(0.5f);
    EXPECT_FALSE(gift->visable());
  }
  EXPECT_EQ(events.Count<IncreaseItem>(), 0);
}

TEST_F(RewardsTest, TheGiftStaysAfterARefusedVideoAndGivesThreeHintsForAWholeOne) {
  popups().PushType(PopupType::GiftInGame, kMarker);
  RunSeconds(5);
  viewer.habit = Habit::ClosesEarly;
  driver().Tap("GiftWatch");
  RunSeconds(5);
  EXPECT_EQ(popups().top(), gift);

  viewer.habit = Habit::WatchesToTheEnd;
  driver().Tap("GiftWatch");
  RunSeconds(3);
  EXPECT_FALSE(gift->visable());
  EXPECT_EQ(events.Last<IncreaseItem>().itemCount, 3);
  EXPECT_THAT(rewardSources(), ElementsAre("ngift", "giftbox"));
}

TEST_F(RewardsTest, AGiftPushedWhileTheLastOneFadesStaysOpen) {
  popups().PushType(PopupType::GiftInGame, kMarker);
  RunSeconds(2);
  popups().TryClosePopup();
  // A tenth of a second is too short for the popup to have faded. The end of the first closing
  // falls into the second showing and must not hide it.
  RunSeconds(0.1f);
  popups().PushType(PopupType::GiftInGame, kMarker);
  RunSeconds(5);
  EXPECT_TRUE(Shows("GiftWatch"));
}

}  // namespace
}  // namespace tessaly::gameplay
