/*
 * Checks how queued prompts are shown, answered and followed by the next. `Push` merely queues; a
 * prompt appears when a trigger such as `ShowNotificationPopup` is fired, and from then on each
 * answer brings up the next in the queue until it is empty. The fixture lays the prompts over two
 * other popups and a button, so tests can tell whether what lies beneath was reached or left
 * alone.
 */
#include <gmock/gmock.h>

#include "economy/guides/engagement.h"
#include "economy/notifications/notification_popup.h"
#include "economy/notifications/notification_trigger.h"
#include "shell/theme/builders.h"
#include "tests/economy/support/economy_test.h"

namespace tessaly::economy {
namespace {

using ::testing::HasSubstr;
using enum NotificationType;

/// The prompts, over two blank popups and a button that covers the screen.
class Notifications : public test::EconomyTest {
 protected:
  Notifications() {
    OpenCanvas();
    ui::Pressable(ui::Group(root(), "Beneath")).Add<NotificationTrigger>(RatingStarInSetting);
    levelClear = &root().AddChild("LevelClear").Add<shell::PopupBase>(PopupType::GameFinish);
    offer = &root().AddChild("Offer").Add<shell::PopupBase>(PopupType::Subscribe);
    prompts = &root().AddChild("Prompts").Add<NotificationPopup>();
    RunFrames(2);
  }

  static void Push(NotificationType type, std::function<void()> onConfirm = {}) {
    Fire(PushNotification{.notificationType = type, .confirmCallback = std::move(onConfirm)});
  }
  static void Show() { Fire(ShowNotificationPopup{}); }

  void Tap(std::string_view name) {
    RunSeconds(0.35f);
    driver().Tap(name);
  }

  /// The prompts that can be seen.
  static std::string Showing() {
    std::string names;
    // Names are joined when several prompts are up, so comparing with a single name also proves
    // the others hidden.
    for (const std::string name : {"Rating", "Urge", "Restart"}) {
      if (root().Find(name + "Prompt")->activeInHierarchy()) names += name;
    }
    return names;
  }

  shell::PopupBase* levelClear;
  shell::PopupBase* offer;
  NotificationPopup* prompts;
};

TEST_F(Notifications, PromptsWaitForATriggerAndThenFollowOneAnother) {
  int restarts = 0;
  for (int count = 0; count < 3; ++count) Push(RestartConfirm, [&] { ++restarts; });
  Push(RatingStar);
  EXPECT_EQ(Showing(), "");
  Fire(State_BackToMenu{});
  Fire(State_InTheLevel{});

  // Three ways out of the same prompt: cancel, close and confirm. Just the last runs the callback,
  // so the count ends at 1.
  Tap("RestartCancel");
  EXPECT_TRUE(prompts->TryClosePopup(false));
  EXPECT_EQ(restarts, 0);
  Tap("RestartConfirm");
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Showing(), "Rating");

  Tap("RatingLater");
  EXPECT_FALSE(prompts->node().active());
  // False tells the caller that no prompt was left to close.
  EXPECT_FALSE(prompts->TryClosePopup(false));
  EXPECT_EQ(events.Count<ScoreGuideShowed>(), 0);
  EXPECT_FALSE(Engagement::scoreguide_five());
}

TEST_F(Notifications, TheUrgeToStayShowsEachProgressAndPassesTheAnswerOn) {
  for (const std::string progress : {"45", "80"}) {
    Fire(PushNotification{.notificationType = UrgeToStay, .Content = progress});
  }
  Show();
  RunFrames();
  EXPECT_THAT(Driver::DescribeTree(), HasSubstr("coloured 45% of"));
  Tap("UrgeStay");
  EXPECT_EQ(events.Count<PictureExitCanceled>(), 1);
  EXPECT_EQ(events.Count<PictureExitConfirmed>(), 0);

  EXPECT_THAT(Driver::DescribeTree(), HasSubstr("coloured 80% of"));
  Tap("UrgeLeave");
  EXPECT_EQ(events.Count<PictureExitConfirmed>(), 1);
  EXPECT_EQ(Showing(), "");
}

TEST_F(Notifications, FiveStarsOpenTheStoreAndLeaveThePopupBeneathOpen) {
  popups().PushType(PopupType::GameFinish);
  Push(RatingStar);
  Show();
  Tap("RatingStar2");
  // Changes the choice while the countdown from the first star still runs, without starting it
  // afresh: `Tap` waits 0.35 seconds first, and the prompt is gone 0.3 later.
  Tap("RatingStar5");
  EXPECT_EQ(Showing(), "Rating");
  RunSeconds(0.3f);

  const auto report = events.Last<ScoreGuideShowed>();
  EXPECT_EQ(std::tie(report.result, report.level, report.page), std::tuple("1", 5, "score_guide"));
  EXPECT_TRUE(log.Contains("market://details?id=" + settings.packageName));
  EXPECT_EQ(Showing(), "");
  EXPECT_TRUE(levelClear->visable());
}

TEST_F(Notifications, FewerStarsEndTheAskingWithoutTheStore) {
  // The button's own trigger queues and shows the rating, hence the page `setting_feedback` in the
  // report where a pushed one gives `score_guide`.
  Tap("Beneath");
  Tap("RatingStar3");
  RunSeconds(0.7f);

  const auto report = events.Last<ScoreGuideShowed>();
  EXPECT_EQ(std::tie(report.result, report.level, report.page),
            std::tuple("2", 3, "setting_feedback"));
  EXPECT_FALSE(log.Contains("market://"));
  EXPECT_TRUE(Engagement::scoreguide_five());
}

TEST_F(Notifications, ARatingThatIsClosedWhileItCountsDownDoesNotAnswerTheNextPrompt) {
  Push(RatingStar);
  Push(RatingStar);
  Show();
  Tap("RatingStar4");
  prompts->TryClosePopup(false);
  // Longer than the countdown. If that of the closed rating went on, it would answer the second
  // one here.
  RunSeconds(1);
  EXPECT_EQ(Showing(), "Rating");
}

TEST_F(Notifications, TheOfferOpensTheSubscriptionExceptForAVipAndTheQueueGoesOn) {
  Push(PremiumGuide);
  Show();
  EXPECT_TRUE(offer->visable());
  EXPECT_FALSE(prompts->node().active());
  popups().Pop();

  GrantVip();
  Push(PremiumGuide);
  Push(RatingStar);
  Show();
  EXPECT_FALSE(offer->visable());
  EXPECT_EQ(Showing(), "Rating");
}

TEST_F(Notifications, ARestartFindsItsOwnScreenOnTopThoughAnOfferCameBetween) {
  popups().PushType(PopupType::GameFinish);
  Push(PremiumGuide);
  // The callback pops once, yet no popup is left afterwards: that one pop has to hit `GameFinish`,
  // not the offer or the prompt.
  Push(RestartConfirm, [] { popups().Pop(); });
  Show();
  Tap("RestartConfirm");
  EXPECT_TRUE(popups().noVisiblePopup());
}

TEST_F(Notifications, ACallbackMayQueueAPromptOrFailWithoutBlockingTheScreen) {
  Push(RestartConfirm, [] {
    Push(RatingStar);
    Show();
    // Thrown after the rating has been queued and shown, so the error must neither undo that nor
    // leave the popup stuck.
    throw std::runtime_error("The restart failed");
  });
  Show();
  Tap("RestartConfirm");
  EXPECT_EQ(TakeUnhandledErrors(), 1);
  EXPECT_EQ(Showing(), "Rating");
  Tap("RatingLater");
  EXPECT_FALSE(prompts->node().active());
}

TEST_F(Notifications, APromptWithoutAPanelBlocksNoTouchesAndGoesWithTheBackKey) {
  Push(TopNotification);
  Show();
  Tap("Beneath");
  // Closes the prompt that has no panel; the rating that the button queued comes next.
  EXPECT_TRUE(prompts->TryClosePopup(false));
  EXPECT_EQ(Showing(), "Rating");
}

}  // namespace
}  // namespace tessaly::economy
