/*
 * Drives touches and the wheel through the input layer and checks the messages, the picture's
 * position and its zoom. The fixture builds a picture area, records raw gestures at the scroll
 * controller, and records taps, long touches and zoom changes at the root above it. Focus events
 * arrive separately through the global event service. Gestures and glides advance with frames, so
 * a test has to run frames or seconds after raw input before it reads a result.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "frame/boot/bootstrap.h"
#include "frame/events/global_event_service.h"
#include "frame/events/picture_events.h"
#include "frame/framework.h"
#include "gameplay/gestures/banner_offset.h"
#include "gameplay/rendering/picture_area_layout.h"
#include "tests/platform/support/platform_test.h"

namespace tessaly::gameplay {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kMiddle{375, 667};

// Accepts a distance equal to the tolerance, and prints the actual point so that a failure shows
// how far off it was.
MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return Distance(arg, expected) <= tolerance;
}

/// A picture of 600 x 600 in the middle of the screen, and all that it reports.
class Gestures : public test::PlatformTest {
 protected:
  struct FocusEvents final : Component, IGlobalEventListener {
    using Component::Component;
    EventHandlerBindings GetHandlerBindings() override {
      return {Bind<PictureFocusChanged>([this] { heard.emplace_back("changed"); }),
              Bind<PictureFocusReset>([this] { heard.emplace_back("reset"); })};
    }
    // Kept in order of arrival, so a test can check the sequence as well as the number.
    std::vector<std::string> heard;
  };

  // The member initialisers below have already built the area and added the listener when this
  // body runs. The event service has to be started before the listener is registered with it.
  Gestures() {
    Bootstrap::CreateFramework();
    Framework::ServiceContainer().StartService<GlobalEventService>();
    ListenWhenReady(focus);

    RecordGestures<MultiTouchHold, MultiTouchClick, MultiTouchRelease, MultiTouchBeginDrag,
                   MultiTouchDrag, MultiTouchEndDrag, MultiTouchSwipe, MultiTouchBeginPinch,
                   MultiTouchPinch, MultiTouchEndPinch>();
    NodeComponent& above = NodeComponent::Of(root());
    above.AddHandler<GameViewRendererClick>(above, [this](GameViewRendererClick& click) {
      clicks.push_back(click.normalizedTouchPosition);
    });
    above.AddHandler<GameViewRendererLongTouch>(above, [this](GameViewRendererLongTouch& touch) {
      longTouches.push_back(touch.normalizedTouchPosition);
    });
    above.AddHandler<GameViewRendererZoomChanged>(
        above, [this](GameViewRendererZoomChanged& zoom) { lastZoom = zoom; });
    above.AddHandler<GameViewRendererTranslationEnd>(above, [this] { ++translationEnds; });

    picture.SetSize({600, 600});
    // The offset makes up for the inset at the bottom.
    controller.Init(0.9f, 20, {0, -12.5f});
    // Lets the first layout settle, then drops what it reported, so that the tests count from
    // zero. The offset of -12.5 in Init cancels the 12.5 by which the bottom inset of 25 shifts
    // the centre.
    RunFrames(2);
    focus.heard.clear();
    translationEnds = 0;
  }

  /// By their bare names, a run of equal ones as one.
  template <class... Messages>
  void RecordGestures() {
    const auto record = [this](const std::type_info& type) {
      // Cuts off the common prefix, so MultiTouchHold is recorded as Hold.
      const std::string name = ClassName(type).substr(std::string_view("MultiTouch").size());
      // A drag or pinch may send its message on many frames; folding equal neighbours makes the
      // expected list independent of the frame count.
      if (gestures.empty() || gestures.back() != name) gestures.push_back(name);
    };
    // The fold adds one handler per message type. Each handler keeps its own copy of the recording
    // lambda, which therefore outlives this function.
    NodeComponent& node = NodeComponent::Of(controller.node());
    (node.AddHandler<Messages>(node, [record] { record(typeid(Messages)); }), ...);
  }

  // Empties the list as it returns it, so the next check sees just what came afterwards.
  std::vector<std::string> TakeGestures() { return std::exchange(gestures, {}); }

  /// Two fingers `reach` to either side of the middle.
  void Spread(void (Input::*act)(int, Vec2), float reach) {
    (Input::Get().*act)(1, kMiddle - Vec2(reach, 0));
    (Input::Get().*act)(2, kMiddle + Vec2(reach, 0));
    // Both fingers act before a frame runs, so the gesture code meets them together and not one
    // after the other.
    RunFrames();
  }

  // Must stay ahead of the two references below: members are initialised in order of declaration,
  // and both refer into this object.
  PictureAreaLayout area = BuildPictureArea(root());
  GameViewScrollViewController& controller = area.scrollViewController;
  Node& picture = area.imageRenderer;
  FocusEvents& focus = root().Add<FocusEvents>();
  std::vector<std::string> gestures;
  std::vector<Vec2> clicks;
  std::vector<Vec2> longTouches;
  GameViewRendererZoomChanged lastZoom;
  int translationEnds = 0;
};

TEST_F(Gestures, EachKindOfTouchSendsItsMessagesInOrder) {
  driver().Tap(kMiddle);
  EXPECT_THAT(TakeGestures(), ElementsAre("Hold", "Release", "Click"));

  // At 0.2 seconds a touch is still a tap; the long-touch test uses 0.7.
  driver().Hold(kMiddle, 0.2f);
  EXPECT_THAT(TakeGestures(), ElementsAre("Hold", "Release", "Click"));

  driver().Drag(kMiddle, kMiddle + Vec2(60, 0), 1);
  EXPECT_THAT(TakeGestures(), ElementsAre("Hold", "BeginDrag", "Drag", "EndDrag", "Release"));

  // The speed decides the ending: 60 units in a second close with EndDrag and Release, whereas 200
  // units in 0.1 seconds close with Swipe in their place.
  driver().Drag(kMiddle, kMiddle + Vec2(200, 0), 0.1f);
  EXPECT_THAT(TakeGestures(), ElementsAre("BeginDrag", "Drag", "Swipe"));

  driver().Pinch(kMiddle, 2);
  EXPECT_THAT(TakeGestures(), ElementsAre("BeginPinch", "Pinch", "EndPinch", "EndDrag", "Release"));
}

TEST_F(Gestures, AThirdFingerIsIgnoredAndTheLastOneLeftGoesOnDragging) {
  Input& input = Input::Get();
  Spread(&Input::Press, 50);
  Spread(&Input::Move, 80);
  const float scale = controller.scale();
  TakeGestures();

  input.Press(3, {100, 100});
  input.Move(3, {300, 300});
  input.Release(3, {300, 300});
  RunFrames();
  EXPECT_THAT(TakeGestures(), IsEmpty());

  // Finger 2 was at 80 to the right and moves 40 along y. The picture must move by exactly that,
  // without a jump when the pinch centre gives way to the remaining finger. No BeginDrag is sent.
  const Vec2 before = picture.worldPosition();
  input.Release(1, kMiddle - Vec2(80, 0));
  input.Move(2, kMiddle + Vec2(80, 40));
  RunFrames();
  EXPECT_THAT(TakeGestures(), ElementsAre("EndPinch", "Drag"));
  EXPECT_THAT(picture.worldPosition(), IsNear(before + Vec2(0, 40), 0.01f));
  EXPECT_EQ(controller.scale(), scale);
}

TEST_F(Gestures, TapsOnThePictureAreReportedInItsOwnCoordinates) {
  driver().Tap(picture.worldRect().At({0.25f, 0.75f}));
  // At 1.05 this point lies just outside the picture, so three taps give two clicks.
  driver().Tap(picture.worldRect().At({0.5f, 1.05f}));
  // At zoom 4 the picture is 2400 wide. The point below is 0.05 and 0.1 of that from its centre,
  // 120 and 240 units, and so still on the screen.
  controller.Reset(true, 4);
  driver().Tap(picture.worldRect().At({0.55f, 0.4f}));

  EXPECT_THAT(clicks,
              ElementsAre(IsNear(Vec2(0.25f, 0.75f), 1e-4f), IsNear(Vec2(0.55f, 0.4f), 1e-4f)));
}

TEST_F(Gestures, ALongTouchSwallowsItsOwnLiftButNoLaterTap) {
  const Vec2 point = picture.worldRect().At({0.2f, 0.3f});
  driver().Hold(point, 0.7f);
  EXPECT_THAT(longTouches, ElementsAre(IsNear(Vec2(0.2f, 0.3f), 1e-4f)));
  EXPECT_THAT(clicks, IsEmpty());

  // Here the finger lifts 50 units away from where the long touch began. If the suppressed click
  // were remembered past that lift, the tap in the middle would be lost.
  Input::Get().Press(1, point);
  RunSeconds(0.7f);
  Input::Get().Release(1, point + Vec2(50, 0));
  RunFrames();
  driver().Tap(kMiddle);
  RunSeconds(1);
  EXPECT_EQ(longTouches.size(), 2u);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Gestures, APinchAndTheWheelZoomAboutTheirPoint) {
  const Vec2 point(250, 800);
  // The point of the picture under the fingers, in its own coordinates. Zooming about it means
  // that the same screen point still maps to it afterwards.
  const Vec2 held = picture.ToLocal(point);

  driver().Pinch(point, 3);
  EXPECT_NEAR(lastZoom.absoluteScale, 3, 0.01f);
  // Measured between the limits given to Init: (3 - 0.9) / (20 - 0.9) = 2.1 / 19.1.
  EXPECT_NEAR(lastZoom.normalizedScale, 2.1f / 19.1f, 0.001f);
  EXPECT_THAT(picture.ToLocal(point), IsNear(held, 0.1f));
  EXPECT_THAT(focus.heard, ElementsAre("changed"));

  // Turns far enough to run into the upper limit of 20; the held point must stay put even when the
  // zoom is cut off there.
  Input::Get().Wheel(point, 30);
  RunSeconds(1);
  EXPECT_EQ(controller.scale(), 20);
  EXPECT_THAT(picture.ToLocal(point), IsNear(held, 0.1f));
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Gestures, FingersThatPinchPastTheLimitMustComeBackAsFar) {
  controller.SetMaxZoomScale(2);
  Spread(&Input::Press, 30);
  // The pinch starts at reach 50, which counts as scale 1. Reach 200 would be 4 and is capped at
  // 2; 110 is 2.2 and still capped; 75 gives 1.5. Scaling the capped value step by step would give
  // 2 * 110 / 200 = 1.1 at the third reach instead.
  for (const auto [reach, scale] :
       {std::pair{50.f, 1.f}, {200.f, 2.f}, {110.f, 2.f}, {75.f, 1.5f}}) {
    Spread(&Input::Move, reach);
    EXPECT_NEAR(controller.scale(), scale, 1e-4f) << reach;
  }

  // Both fingers now lie on one point, at distance zero, which must not put an infinity or NaN
  // into the scale or position once they part.
  Spread(&Input::Move, 0);
  Spread(&Input::Move, 40);
  EXPECT_TRUE(std::isfinite(controller.scale()) && std::isfinite(picture.worldPosition().x));
}

TEST_F(Gestures, ASwipeGlidesOnAndASlowReleaseStopsDead) {
  // Magnified to 6000 units, the picture has room to glide before an edge stops it.
  controller.Reset(true, 10);
  translationEnds = 0;
  driver().Drag(kMiddle, kMiddle + Vec2(100, 0), 1);
  const Vec2 released = picture.worldPosition();
  RunSeconds(1);
  EXPECT_EQ(picture.worldPosition(), released);
  EXPECT_EQ(translationEnds, 1);

  driver().Drag(kMiddle, kMiddle + Vec2(200, 0), 0.2f);
  const Vec2 flung = picture.worldPosition();
  // Still 1: a fling reports its end when the glide is over, not when the finger lifts.
  EXPECT_EQ(translationEnds, 1);
  RunSeconds(3);
  EXPECT_GT(picture.worldPosition().x, flung.x + 100);
  EXPECT_EQ(translationEnds, 2);
}

TEST_F(Gestures, AnEdgeOfThePictureComesToRestAtTheMiddleAtTheFurthest) {
  controller.Reset(true, 2);
  // At zoom 2 the picture is 1200 wide, so its centre can move 600 before the left edge reaches
  // the middle. Three strokes of 650 ask for far more than that.
  for (int i = 0; i < 3; ++i) driver().Drag({50, 667}, {700, 667}, 0.3f);
  RunSeconds(3);
  EXPECT_NEAR(picture.worldRect().min.x, kMiddle.x, 1);
}

TEST_F(Gestures, FocusBringsAPointToTheMiddleWhileOnlyTapsGetThrough) {
  const Vec2 point(0.9f, 0.1f);
  // The second argument is a share of the zoom range: 0.9 + 0.5 * 19.1 = 10.45.
  EXPECT_TRUE(controller.Focus(point, 0.5f));
  // This swipe falls into the focus movement and must not disturb where it ends, while the tap
  // after it still counts.
  driver().Drag(kMiddle, kMiddle + Vec2(200, 0), 0.1f);
  driver().Tap(kMiddle);
  RunSeconds(2);

  EXPECT_THAT(picture.worldRect().At(point), IsNear(kMiddle, 0.05f));
  EXPECT_FLOAT_EQ(lastZoom.absoluteScale, 10.45f);
  EXPECT_EQ(clicks.size(), 1u);
  // The point is already in the middle, so there is nothing to do and the call returns false.
  EXPECT_FALSE(controller.Focus(point, 1));

  controller.Reset(false, 1);
  RunSeconds(2);
  EXPECT_THAT(picture.worldPosition(), IsNear(kMiddle, 0.05f));
  EXPECT_THAT(focus.heard, ElementsAre("changed", "changed", "reset"));

  driver().Drag(kMiddle, kMiddle + Vec2(100, 0), 1);
  EXPECT_GT(picture.worldPosition().x, kMiddle.x + 80);
}

TEST_F(Gestures, APictureOpenedInAHiddenViewIsCentredAndTakesGestures) {
  // Ten frames leave this movement unfinished. Init on the hidden view has to replace it, or the
  // picture would go on towards the old point.
  controller.Focus({0.1f, 0.1f}, 1);
  RunFrames(10);
  controller.node().SetActive(false);
  controller.Init(0.9f, 10, {0, 100});
  controller.node().SetActive(true);
  RunSeconds(1);
  // The offset of 100 plus the 12.5 that comes from the bottom inset.
  EXPECT_THAT(picture.worldPosition(), IsNear(kMiddle + Vec2(0, 112.5f), 0.01f));

  driver().Pinch(kMiddle, 2);
  EXPECT_NEAR(controller.scale(), 2, 0.01f);
}

TEST_F(Gestures, ABannerLiftsTheBottomOfTheView) {
  Fire(BannerADRectRefresh{.bannerHeight = 100});
  // 25 is the inset without a banner, and the banner adds its height of 100 and another 20.
  EXPECT_FLOAT_EQ(area.content.parent()->insets().bottom, 25 + 20 + 100);

  const struct {
    Vec2 screen;
    float unsafeBottom, banner;
    int offset;
  } cases[] = {{{1080, 1920}, 0, 168, 137},
               {{1080, 2340}, 0, 168, 128},
               {{1080, 2340}, 80, 168, 108},
               {{1536, 2048}, 0, 200, 130}};
  for (const auto& c : cases) {
    // The screen has to be set first, because BannerOffset receives just the banner height. The
    // second and third rows differ in the unsafe bottom alone: 80 there lowers the offset from 128
    // to 108.
    Stage::Get().SetScreen(c.screen, {.bottom = c.unsafeBottom});
    EXPECT_EQ(BannerOffset(c.banner), c.offset);
  }
}

}  // namespace
}  // namespace tessaly::gameplay
