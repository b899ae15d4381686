/*
 * Drives the loading, navigation and opening screens and the safe-area fitters, and checks what
 * ends up on screen. The fixtures and tests build nodes under the root by hand, then fire messages
 * or tap, let time run, and read nodes found by name or the recorded events. Time matters
 * throughout: hides, flights and warnings take a while, so the seconds given to RunSeconds bracket
 * the moment at which a change is due.
 */
#include "shell/theme/screens.h"

#include <gmock/gmock.h>

#include "frame/boot/app_facts.h"
#include "platform/platform.h"
#include "shell/loading/loading_view_new.h"
#include "shell/navigation/navigation_view.h"
#include "shell/opening/opening_animate_controllor.h"
#include "shell/opening/opening_view.h"
#include "shell/root/root_messages.h"
#include "tests/shell/support/shell_test.h"

namespace tessaly::test {
namespace {

using shell::OpeningAnimateControllor;

class LoadingTest : public ShellTest {
 protected:
  LoadingTest() {
    OpenCanvas();
    Node& screen = root().AddChild("Loading");
    // The popup is made first because the loading view takes a reference to it.
    auto& failed = root().AddChild("Failed").Add<shell::LoadingFailedPopup>();
    view = &screen.Add<shell::LoadingViewNew>(failed);
    RunSeconds(0.3f);
  }

  void Show(bool played, std::optional<content::Url> thumbnail = {}) {
    view->SetData(false, "id", std::move(thumbnail), played);
    view->SetVisable(true);
    // Waits until the view has finished appearing, so that a test does not mix the showing with
    // the hide it starts next.
    Await(view->visibilityAction());
  }
  static std::string percent() { return root().Find("Percent")->Get<Text>()->text(); }

  shell::LoadingViewNew* view = nullptr;
};

TEST_F(LoadingTest, ItFollowsThePreparationAndHidesOnlyAtAHundred) {
  Show(false);
  Fire(PicturePrepareProgressed{95});
  RunSeconds(1);
  // A lower figure after a higher one is taken as it is: the label has to end on 80, not stay at
  // the highest value seen, 95.
  Fire(PicturePrepareProgressed{80});
  // The request to hide is held back here. Two seconds on, the action is still not done at 80%,
  // and the view goes away once 100 arrives.
  view->SetVisable(false);
  RunSeconds(2);
  EXPECT_EQ(percent(), "80%");
  EXPECT_FALSE(view->visibilityAction().done());

  Fire(PicturePrepareProgressed{100});
  RunSeconds(1);
  EXPECT_TRUE(view->visibilityAction().done());
  EXPECT_EQ(percent(), "100%");
  EXPECT_FLOAT_EQ(root().Find("Bar")->size().x, 430);
  EXPECT_FALSE(view->node().active());
}

TEST_F(LoadingTest, APlayedPictureCountsUpByItself) {
  Show(true);
  // No progress message is fired in this test, so the view must reach 100% within 0.6 seconds by
  // itself.
  RunSeconds(0.6f);
  EXPECT_EQ(percent(), "100%");
}

TEST_F(LoadingTest, AForcedStopHidesAtOnceAndCannotHideTheNextShowing) {
  Show(false);
  // Without the forced stop the hide would wait for 100%, which no message brings here.
  view->ForceStopLoading();
  view->SetVisable(false);
  RunSeconds(0.5f);
  EXPECT_FALSE(view->node().active());

  Show(false);
  view->ForceStopLoading();
  view->SetVisable(false);
  RunSeconds(0.1f);
  // Shows the view again 0.1 seconds into a hide. The first half proves that a hide ends within
  // half a second, so one left running would switch the node off before the check.
  Show(false);
  RunSeconds(1);
  EXPECT_TRUE(view->node().active());
}

TEST_F(LoadingTest, TheFailurePopupShowsThePictureAndClosesOnEitherButton) {
  const PicturePtr picture = FetchPicture();
  picture->ValidateThumbnail(false);
  Show(false, picture->thumbnailUrl());
  const auto& frame = *root().Find("Failed")->Find("Frame")->Get<shell::ThumbnailFrame>();
  // The thumbnail arrives some time later, so the test polls for it instead of counting frames.
  RunUntil([&] { return frame.image() != nullptr; });

  for (const char* button : {"LoadingRetry", "LoadingCancel"}) {
    popups().PushType(PopupType::LoadingFailed);
    RunSeconds(0.3f);
    // Keeps the place, not the button, so that the second tap lands there even when the first has
    // closed the popup. The counts of one below show that a double tap sends a single message.
    const Vec2 point = root().Find(button)->worldPosition();
    driver().Tap(point);
    driver().Tap(point);
    EXPECT_TRUE(popups().noVisiblePopup());
  }
  EXPECT_EQ(events.Count<PicturePrepareRetry>(), 1);
  EXPECT_EQ(events.Count<PicturePrepareCancel>(), 1);
}

class NavigationTest : public ShellTest {
 protected:
  // Works again after RestartShell, which leaves no window: it opens a new canvas and builds a
  // fresh view.
  shell::NavigationView& Start() {
    OpenCanvas();
    auto& view = root().AddChild("Navigation").Add<shell::NavigationView>();
    view.Init();
    RunFrames();
    return view;
  }
  static bool focused(const char* button) {
    return root().Find(button)->Get<shell::NavigationButton>()->focused();
  }
  static bool dot(const char* button) { return root().Find(button)->Find("Reddot")->active(); }
};

TEST_F(NavigationTest, AButtonOnlyAsksForItsPage) {
  shell::NavigationView& view = Start();
  std::vector<ViewType> asked;
  // The handler sits on the root, above the view. The tap alone leaves the focus on the library
  // button; it moves only with SetCurrentView.
  NodeComponent::Of(root()).AddHandler<shell::ViewTypeChanged>(
      view, [&](shell::ViewTypeChanged& message) { asked.push_back(message.targetViewType); });

  driver().Tap("NavGallery");
  EXPECT_THAT(asked, ::testing::ElementsAre(ViewType::MyView));
  EXPECT_TRUE(focused("NavLibrary"));
  view.SetCurrentView(ViewType::MyView);
  EXPECT_TRUE(focused("NavGallery"));
  EXPECT_FALSE(focused("NavLibrary"));
}

TEST_F(NavigationTest, TheDailyDotStaysAwayUntilRemoteConfigurationLightsIt) {
  Start();
  EXPECT_TRUE(dot("NavDaily"));
  EXPECT_FALSE(dot("NavLibrary"));
  driver().Tap("NavDaily");
  // The fallback of 1 makes a missing key fail this check, so the tap must have written the 0.
  EXPECT_EQ(platform::Prefs().GetInt("DailyView_reddot", 1), 0);

  // The remote value alone does not bring the dot back in the next run; it is lit once the daily
  // set-up flag is set too.
  Framework::globalConfig().SetRemote_DailyReddotShow(1);
  RestartShell();
  Start();
  EXPECT_FALSE(dot("NavDaily"));

  AppFacts::SetIsDailyGameSetup(true);
  RestartShell();
  Start();
  EXPECT_TRUE(dot("NavDaily"));
}

TEST_F(NavigationTest, AFavouriteFliesToTheGalleryButtonAndASecondStartsOver) {
  Start();
  Framework::SetThumbnailRenderSpecifics(0.5f, 1);
  CreateAtlas();
  const PicturePtr picture = FetchPicture();
  const Node& flying = *root().Find("Favourite");

  Fire(AddToFav{picture, {200, 900, 0}});
  RunSeconds(0.6f);
  // A flight ends between 0.6 and 0.9 seconds after its start. The first one's end would fall at
  // most 0.3 seconds from here, so the node being active 0.6 seconds on shows that the old flight
  // no longer hides it.
  Fire(AddToFav{picture, {500, 700, 0}});
  EXPECT_LT(Distance(flying.worldPosition(), {500, 700}), 0.1f);
  RunSeconds(0.6f);
  EXPECT_TRUE(flying.active());
  RunSeconds(0.3f);
  EXPECT_FALSE(flying.active());
  const Vec2 target = root().Find("NavGallery")->worldPosition() - Vec2(0, 50);
  EXPECT_LT(Distance(flying.worldPosition(), target), 0.1f);
}

using OpeningTest = ShellTest;

TEST_F(OpeningTest, ItLoadsTheMainSceneAndWarnsOnceWhenStartUpIsSlow) {
  OpenScreen();
  clock.Advance(std::chrono::milliseconds(12345));
  shell::OpeningView* view = nullptr;
  // The callback builds the main scene some frames later, so view stays null until then.
  root().AddChild("Opening").Add<OpeningAnimateControllor>(
      [&] { view = &root().AddChild("Main").Add<shell::OpeningView>(); });
  RunFrames(3);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(OpeningAnimateControllor::Instance()->IsLandscape());

  RunSeconds(9.5f);
  EXPECT_EQ(events.Count<ShowToastMessage>(), 0);
  // By now 21.5 seconds have passed, so a warning that came every ten seconds would be counted
  // twice.
  RunSeconds(12);
  EXPECT_EQ(events.Count<ShowToastMessage>(), 1);
  EXPECT_EQ(events.Last<ShowToastMessage>().type, ShowToastMessage::MessageType::NetworkError);

  view->Hide();
  RunSeconds(0.6f);
  EXPECT_EQ(OpeningAnimateControllor::Instance(), nullptr);
  EXPECT_EQ(OpeningAnimateControllor::AppPrepareTimeMillis(), 10000);
}

TEST_F(OpeningTest, InLandscapeItWaitsForTheScreenToTurnAndAQuickStartNeverWarns) {
  OpenScreen({1920, 1200});
  shell::OpeningView* view = nullptr;
  const auto& opening = root().AddChild("Opening").Add<OpeningAnimateControllor>(
      [&] { view = &root().AddChild("Main").Add<shell::OpeningView>(); });
  // After 19 frames the scene must still be missing, and four more must be enough, which pins the
  // wait for the turn.
  RunFrames(19);
  EXPECT_EQ(view, nullptr);
  RunFrames(4);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(opening.IsLandscape());

  // Hiding the view early has to call off the warning that a slow start gets.
  view->Hide();
  RunSeconds(11);
  EXPECT_EQ(events.Count<ShowToastMessage>(), 0);
}

using FittingTest = ShellTest;

// Compares corners with a tolerance of 0.1, as scaling the canvas gives fractions.
void ExpectRect(const Node& node, Rect expected) {
  EXPECT_LT(Distance(node.worldRect().min, expected.min), 0.1f) << node.name();
  EXPECT_LT(Distance(node.worldRect().max, expected.max), 0.1f) << node.name();
}

TEST_F(FittingTest, PanelsFitTheSafeAreaWhetherTheyComeBeforeOrAfterTheCanvas) {
  Node& early = ui::SafeArea(root(), {.paddingTop = 100, .paddingBottom = 200});
  Node& whole = early.AddChild("Whole").Add<shell::FullScreenFitter>().node();
  // The safe area runs from y 72 to 2340 - 144 = 2196. Paddings are in canvas units, scaled here
  // by 1.44, so 100 becomes 144 pixels and 200 becomes 288.
  OpenCanvas({1080, 2340}, {.bottom = 72, .top = 144});
  ExpectRect(early, {{0, 72 + 288}, {1080, 2196 - 144}});

  early.Get<shell::SafeAreaFitter>()->SetBottomPadding(0);
  ExpectRect(early, {{0, 72}, {1080, 2196 - 144}});
  // The child covers the whole screen although its parent is padded and has just changed size.
  ExpectRect(whole, {{0, 0}, {1080, 2340}});

  ExpectRect(ui::SafeArea(root(), {.ignoreBottom = true}), {{0, 0}, {1080, 2196}});
  ExpectRect(ui::SafeArea(root(), {.ignoreTop = true}), {{0, 72}, {1080, 2340}});

  // An overflow strip reaches from the screen's edge past the unsafe area: 50 units add 72 pixels
  // at the top, and 100 add 144 at the bottom.
  Node& top = ui::Group(root(), "Top", ui::At(Anchor::kTop, {}, {}));
  top.Add<shell::SafeAreaTopOverflowFitter>(50);
  ExpectRect(top, {{0, 2196 - 72}, {1080, 2340}});
  Node& bottom = ui::Group(root(), "Bottom", ui::At(Anchor::kBottom, {}, {}));
  bottom.Add<shell::SafeAreaBottomOverflowFitter>().SetOverflow(100);
  ExpectRect(bottom, {{0, 0}, {1080, 72 + 144}});
}

}  // namespace
}  // namespace tessaly::test
