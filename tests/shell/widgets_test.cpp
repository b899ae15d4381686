/*
 * Exercises the shared widgets and visual effects one at a time on an open screen, without the
 * shell's services. Tests add a widget to a node, use the driver or the clock, and then read the
 * node's geometry, the generated vertices or the pixels of a screenshot. Many checks come in
 * pairs, before and after a change, so that a widget that does nothing cannot pass. World
 * coordinates grow upwards from the lower left corner of a 750 by 1334 screen.
 */
#include <gmock/gmock.h>

#include "frame/boot/app_facts.h"
#include "shell/effects/circle_text.h"
#include "shell/effects/photo_water_waves.h"
#include "shell/effects/shine.h"
#include "shell/effects/waves_progress.h"
#include "shell/theme/screens.h"
#include "shell/widgets/animated_number.h"
#include "shell/widgets/basic_zoom_button.h"
#include "shell/widgets/paint_animation.h"
#include "shell/widgets/pointer_event_catcher.h"
#include "shell/widgets/scroll_rect_adapter.h"
#include "shell/widgets/show_web_view.h"
#include "tests/frame/support/frame_test.h"

namespace tessaly::test {
namespace {

using shell::WavesUI;
using ::testing::ElementsAre;

class WidgetsTest : public FrameTest {
 protected:
  WidgetsTest() { OpenScreen(); }

  // Half of the 750 by 1334 screen, where centred and filling nodes can be touched.
  static constexpr Vec2 kMiddle{375, 667};

  static ui::ScrollParts AddScroller(Node& parent, bool vertical) {
    const ui::ScrollParts parts = ui::ScrollArea(parent, "Scroller", ui::Fill(),
                                                 {.horizontal = !vertical, .vertical = vertical});
    // The content is 5000 units longer than the viewport along the scrolled axis only, so drags of
    // 300 stay far from its end.
    parts.content.SetSizeDelta(vertical ? Vec2(0, 5000) : Vec2(5000, 0));
    parts.viewport.Add<shell::ScrollRectAdapter>();
    return parts;
  }

  /// The digits that stand in the odometer's window.
  static std::string DigitsOf(const shell::AnimatedNumber& number) {
    std::string digits;
    for (const Text* label : number.node().GetAllInChildren<Text>()) {
      // A label at height 0 stands in the window; the others are rolled away. The labels are
      // joined in child order, which makes the first column the leading digit.
      if (label->node().anchoredPosition().y == 0) digits += label->text();
    }
    return digits;
  }
};

TEST_F(WidgetsTest, NestedScrollersEachTakeTheDragsAlongTheirOwnAxis) {
  const ui::ScrollParts list = AddScroller(root(), true);
  const ui::ScrollParts pager = AddScroller(list.content, false);

  // The drag leans slightly to the side, 20 against 300, so the adapter must choose the main axis.
  // The pager lies under the finger but has to leave this drag to the list around it.
  driver().Drag(kMiddle, kMiddle + Vec2(20, 300), 0.2f);
  EXPECT_GT(list.content.anchoredPosition().y, 200);
  EXPECT_EQ(pager.content.anchoredPosition().x, 0);

  driver().Drag(kMiddle, kMiddle - Vec2(300, 20), 0.2f);
  EXPECT_LT(pager.content.anchoredPosition().x, -200);
  EXPECT_EQ(list.view.velocity().y, 0) << "the touch halts the list's glide";

  // The pager must still be gliding here, or the check that hiding and showing stops it would
  // prove nothing.
  ASSERT_NE(pager.view.velocity().x, 0);
  auto& adapter = *pager.viewport.Get<shell::ScrollRectAdapter>();
  adapter.SetVisable(false);
  adapter.SetVisable(true);
  EXPECT_EQ(pager.view.velocity().x, 0);
}

TEST_F(WidgetsTest, ACatcherStopsOnlyTheMessagesThatItIsSetTo) {
  const ui::ScrollParts list = AddScroller(root(), true);
  int clicks = 0;
  Node& button = ui::Pressable(ui::Group(list.content, "Button"), [&] { ++clicks; });
  // The panel lies inside the button and above it, so it receives the touch first. Clicks and
  // drags are blocked separately: with blockClick off, a tap reaches the button while the list
  // still does not move.
  auto& catcher = ui::Touchable(ui::Group(button, "Panel")).Add<shell::PointerEventCatcher>();

  driver().Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
  catcher.blockClick = false;
  driver().Tap(kMiddle);
  driver().Drag(kMiddle, kMiddle + Vec2(0, 300), 0.2f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.content.anchoredPosition().y, 0);
}

TEST_F(WidgetsTest, AButtonShrinksWhilePressedUnlessDisabled) {
  Node& button = ui::PrimaryButton(root(), "Go", ui::Centered(theme::kButtonSize), "Go").node;
  for (const bool disabled : {false, true}) {
    button.Get<shell::BasicZoomButton>()->disabled = disabled;
    driver().Hold(kMiddle, 0.3f);
    // One comparison covers both rounds: the scale is below 1 when the button is enabled and stays
    // at 1 when it is disabled.
    EXPECT_EQ(button.scale().x < 1, !disabled);
    RunSeconds(0.2f);
    EXPECT_EQ(button.scale().x, 1);
  }
}

TEST_F(WidgetsTest, AWebLinkOpensWebAddressesOnly) {
  auto& link =
      ui::Pressable(ui::Group(root(), "Link")).Add<shell::ShowWebView>("file:///etc/hosts");
  driver().Tap("Link");
  // The address is read at the tap, so changing it after the link was built takes effect. The
  // exact list below also proves that the file address was not opened.
  link.url = "https://example.com/privacy";
  driver().Tap("Link");
  RunFrames(2);
  EXPECT_THAT(launcher->opened, ElementsAre("https://example.com/privacy"));
}

TEST_F(WidgetsTest, OnlyLabelsThatAppearDuringStartUpQueueTheirLocalisation) {
  Text& early = ui::Label(root(), "Early", ui::Fill(), ui::Term("Navigation/Daily"));
  EXPECT_EQ(early.text(), "Daily");
  // Destroys the label while its entry is still queued. The call at the end of the test runs that
  // entry, which must cope with a label that is gone.
  early.node().Destroy();
  RunFrames();

  CompleteStartup();
  ui::Label(root(), "Late", ui::Fill(), ui::Term("Navigation/Daily"));
  // One entry means that the early label queued itself and the late one did not.
  ASSERT_EQ(AppFacts::LocalizeInitList().size(), 1u);
  AppFacts::LocalizeInitList().front()(true);
}

TEST_F(WidgetsTest, AnOdometerCountsInEqualStepsAndEndsOnItsTarget) {
  struct Case {
    int from, to;
    float duration;
    int step;
  };
  auto& number = root().AddChild("Number").Add<shell::AnimatedNumber>();
  // The last field is the first step, which StartAnimation takes at once. Steps of -11 bring 120
  // to 10 after ten of them, so the last one must be cut short to land on 3. A duration of 0 jumps
  // straight to 12, and a count from 0 to 0 must still complete once.
  for (const Case& count : {Case{0, 100, 1.5f, 4},
                            {0, 7, 1.5f, 1},
                            {120, 3, 0.5f, -11},
                            {0, 12, 0, 12},
                            {0, 0, 1, 0}}) {
    int completions = 0;
    number.OnComplete = [&] { ++completions; };
    number.Reset();
    number.Change(count.from, count.to, count.duration);
    number.StartAnimation();
    EXPECT_EQ(number.number(), count.from + count.step);
    RunSeconds(2);
    EXPECT_EQ(DigitsOf(number), std::to_string(count.to));
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(WidgetsTest, AnOdometerExtendsARunningCountWithoutJumping) {
  auto& number = root().AddChild("Number").Add<shell::AnimatedNumber>();
  number.Change(0, 100, 1.5f);
  number.StartAnimation();
  RunSeconds(0.5f);
  const int reached = number.number();
  // The count is still below 100 here, so the new start value must not be applied: the number
  // stays where it is and runs on to 200.
  number.Change(100, 200, 1.5f);
  EXPECT_EQ(number.number(), reached);
  RunSeconds(2);
  EXPECT_EQ(DigitsOf(number), "200");
}

TEST_F(WidgetsTest, TheBucketOverlayPaintsUntilStoppedAndSurvivesAQuickRestart) {
  auto& overlay = root().AddChild("Paint").Add<shell::PaintAnimation>();
  EXPECT_FALSE(overlay.node().active());
  EXPECT_TRUE(Await(overlay.Prepare()));
  overlay.Play();
  overlay.UpdateProgress(0.5f);
  RunSeconds(1.4f);
  EXPECT_FLOAT_EQ(root().Find("Bar")->size().x, 123);
  EXPECT_NEAR(root().Find("TrailMask")->size().x, 165, 1);

  overlay.Stop();
  RunSeconds(0.1f);
  // Prepares again 0.1 seconds into the stop. The pending hide must not switch the overlay off,
  // and the trail has to begin again from width 0.
  Await(overlay.Prepare());
  EXPECT_TRUE(overlay.node().active());
  EXPECT_EQ(root().Find("TrailMask")->size().x, 0);
  overlay.Stop();
  RunSeconds(0.4f);
  EXPECT_FALSE(overlay.node().active());
}

TEST_F(WidgetsTest, AShinePulsesInEveryLoopAndRestsWhenDisabled) {
  Node& button = ui::Group(root(), "Button", ui::Centered({300, 90}));
  auto& shine = button.Add<shell::ZoomAndShine>();
  RunSeconds(1);
  EXPECT_NEAR(button.scale().x, 1.1f, 0.01f);
  // The second look comes 2.5 seconds after the first and finds the same peak, so a pulse that ran
  // only once would fail.
  RunSeconds(2.5f);
  EXPECT_NEAR(button.scale().x, 1.1f, 0.01f);
  shine.SetEnabled(false);
  RunSeconds(0.2f);
  EXPECT_EQ(button.scale().x, 1);
}

TEST_F(WidgetsTest, TheHeaderBackgroundSlidesInAndOut) {
  Node& page = root().AddChild("Page");
  auto& bar = ui::Page(page, "Title").headerBackground;
  const auto lowerEdge = [&] { return bar.node().worldRect().min.y; };
  // Hidden, the bar's lower edge is 10 units above the top of the screen; shown, it lies one
  // header height below the top.
  EXPECT_FLOAT_EQ(lowerEdge(), 1334 + 10);
  bar.SetVisible(true);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(lowerEdge(), 1334 - theme::kHeaderHeight);
  bar.SetVisible(false);
  RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(lowerEdge(), 1334 + 10);
}

TEST_F(WidgetsTest, CurvedTextSagsInTheMiddleAndKeepsItsEnds) {
  Text& label = ui::Label(root(), "Label", ui::Fill(), "OOOOOOOOO", theme::kTitle);
  const auto height = [&](int letter) {
    // Each letter takes six vertices, and the first and third are opposite corners, so their mean
    // is the letter's middle. Nine equal letters make 0 and 8 the ends and 4 the centre.
    return (label.vertices()[letter * 6].pos.y + label.vertices()[letter * 6 + 2].pos.y) / 2;
  };
  const float straight = height(0);
  label.node().Add<shell::CircleText>(-400);
  EXPECT_NEAR(height(0), straight, 0.5f);
  EXPECT_NEAR(height(8), straight, 0.5f);
  EXPECT_LT(height(4), straight - 10);
}

TEST_F(WidgetsTest, WavesMoveOnlyTheEdgesThatTheyAreSetTo) {
  using enum WavesUI::enumWavesDirection;
  struct Case {
    WavesUI::enumWavesDirection direction;
    bool bottomLeftMoves, topRightMoves;
  };
  // The lower left corner stands for the bottom and left edges, the upper right for the top and
  // right ones. WavesTop, for example, must move the second corner and leave the first in place.
  for (const Case& wave : {Case{NONE, false, false},
                           {WavesTop, false, true},
                           {WavesBottom, true, false},
                           {WavesTopAndBottom, true, true},
                           {WavesLeft, true, false},
                           {WavesRight, false, true},
                           {WavesLeftAndRight, true, true},
                           {WavesAll, true, true}}) {
    SCOPED_TRACE(static_cast<int>(wave.direction));
    Image& image = ui::Box(root(), "Water", ui::Centered({200, 100}), theme::kSky);
    auto& waves = image.node().Add<WavesUI>();
    waves.ChangeWaveDirection(wave.direction);
    waves.wavesOffset = 1;
    // The image is still a plain quad of two triangles. The wave mesh of 400 triangles replaces it
    // when frames run.
    EXPECT_EQ(image.vertices().size(), 6u);
    RunFrames(2);

    const std::vector<Vertex>& cells = image.vertices();
    ASSERT_EQ(cells.size(), 400u * 3);
    // Positions are relative to the centre of the 200 by 100 box, so its corners at rest are
    // (-100, -50) and (100, 50).
    EXPECT_EQ(Distance(cells.front().pos, {-100, -50}) > 0.01f, wave.bottomLeftMoves);
    EXPECT_EQ(Distance(cells.rbegin()[2].pos, {100, 50}) > 0.01f, wave.topRightMoves);
  }
}

TEST_F(WidgetsTest, TheWaterDrainsInTwentySecondsAndCanBeRefilled) {
  auto& progress = ui::Group(root(), "Water").Add<shell::WavesProgress>();
  const Node& front = *root().Find("WavesFront");
  const Text& label = *root().Find("Percent")->Get<Text>();
  RunSeconds(9.9f);
  // After 9.9 of 20 seconds 50.5% is left and the label says 50%: the figure is rounded down. That
  // is also why it reads 99% just after a refill.
  EXPECT_EQ(label.text(), "50%");
  EXPECT_NEAR(front.Get<WavesUI>()->wavesHeight, 6.5f, 0.1f);
  EXPECT_NEAR(front.worldPosition().y, -25, 0.5f);
  EXPECT_TRUE(LooksLike(PixelAt(Driver::Screenshot(), {375, 20}), theme::kAccent));

  RunSeconds(11);
  EXPECT_EQ(label.text(), "0%");
  progress.StartProgress();
  RunFrames();
  EXPECT_EQ(label.text(), "99%");
}

TEST_F(WidgetsTest, APhotoIsMirroredInItsWaterUnlessThatHasAPictureOfItsOwn) {
  const Sprite& fade = theme::GetSprite("ui/gradient");
  // The black sheet makes the transparent part of the gradient read as dark in the screenshot.
  ui::Box(root(), "Night", ui::Fill(), {0, 0, 0, 1});
  auto& photo =
      ui::Group(root(), "Photo", ui::Centered({400, 400})).Add<shell::PhotoWaterWaves>(fade);
  root().Find("Background")->SetActive(false);  // It would show through the gradient.
  const auto brightness = [](float y) {
    return PixelAt(Driver::Screenshot(), kMiddle + Vec2(0, y)).r;
  };
  RunFrames(2);
  // The upper half holds the photo, bright at the top and dark near the middle. Mirrored water is
  // bright at the bottom, at -190; a copy that was not turned over would be brighter at -10.
  EXPECT_GT(brightness(190), brightness(10) + 0.5f);
  EXPECT_GT(brightness(-190), brightness(-10) + 0.3f);

  // With a second picture for the water, the waves lose their turn and mirroring.
  photo.ChangePhotoTexture(fade, fade);
  EXPECT_EQ(root().Find("Waves")->rotation(), 0);
  EXPECT_EQ(root().Find("Waves")->scale().x, 1);
}

}  // namespace
}  // namespace tessaly::test
