/*
 * Checks the scene tree from the outside: the order of a frame, the placing of nodes, the way
 * touches find their target, and scrolling. Probe components write what reaches them into a trace
 * or into lists of their own, and the test driver supplies taps, drags and pinches. Layout and
 * scrolling are judged by the rectangles, positions and pixels they lead to, so the numbers in the
 * tests follow from the sizes set up just before.
 */
#include <gmock/gmock.h>

#include "engine/async/wait.h"
#include "engine/input/input.h"
#include "engine/layout/line_layout.h"
#include "engine/layout/scroll_view.h"
#include "engine/scene/rect_mask.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "tests/engine/support/engine_test.h"

namespace tessaly::test {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

class Scene : public EngineTest {
 protected:
  // Empties the trace as well, so that the next check sees only what happened since this one.
  Trace Take() { return std::exchange(trace, {}); }

  Trace trace;
};

// Writes one word per hook, which makes the order of the hooks comparable with that of tasks,
// tweens and posted calls in the same trace.
class HookProbe : public Component {
 public:
  HookProbe(Node& node, Trace* trace) : Component(node), _trace(trace) {}

 private:
  void OnCreate() override { _trace->push_back("create"); }
  void OnEnable() override { _trace->push_back("enable"); }
  void OnDisable() override { _trace->push_back("disable"); }
  void OnStart() override { _trace->push_back("start"); }
  void Update() override { _trace->push_back("update"); }
  void LateUpdate() override { _trace->push_back("late"); }

  Trace* _trace;
};

// Names the node that was pressed and not its own, so one probe on the root can tell which of the
// targets below it took the press.
class PointerProbe : public Component, public PointerHandler {
 public:
  PointerProbe(Node& node, Trace* trace) : Component(node), _trace(trace) {}

  void OnPointerDown(const PointerData& pointer) override { Note("down", pointer); }
  void OnBeginDrag(const PointerData& pointer) override { Note("begin", pointer); }
  void OnPointerUp(const PointerData& pointer) override { Note("up", pointer); }
  void OnEndDrag(const PointerData& pointer) override { Note("end", pointer); }

 private:
  void Note(const char* what, const PointerData& pointer) {
    _trace->push_back(fmt::format("{} {}", what, pointer.pressed->name()));
  }

  Trace* _trace;
};

class PinchProbe : public Component, public PointerHandler {
 public:
  using Component::Component;

  bool takesPinches() const override { return true; }
  void OnPointerDown(const PointerData& pointer) override { downs.push_back(pointer.position); }
  void OnPointerUp(const PointerData& pointer) override { ups.push_back(pointer.position); }

  // Where the fingers landed and where they lifted. Their midpoint and their distance give the
  // centre and the scale of a pinch.
  std::vector<Vec2> downs, ups;
};

// Passes the drags that reach its node on to a scroll view, which it does not own.
class DragForwarder : public Component, public PointerHandler {
 public:
  DragForwarder(Node& node, ScrollView* view) : Component(node), _view(view) {}

  void OnBeginDrag(const PointerData& pointer) override { _view->BeginDrag(pointer); }
  void OnDrag(const PointerData& pointer) override { _view->Drag(pointer); }
  void OnEndDrag(const PointerData&) override { _view->EndDrag(); }

 private:
  ScrollView* _view;
};

Node& AddTarget(Node& parent, const char* name, Vec2 position, Vec2 size) {
  Node& node = parent.AddChild(name);
  node.Place(Anchor::kBottomLeft, position, size);
  // Makes the node able to take a press; a plain node such as the mask in the test of presses is
  // passed over.
  node.SetHitTarget(true);
  return node;
}

TEST_F(Scene, HooksAndWaitsRunInTheOrderOfAFrame) {
  Node& node = root().AddChild("Node", /*active=*/false);
  node.Add<HookProbe>(&trace);
  RunFrames();
  // A component added to an inactive node gets no hook at all, not even the one for its creation.
  EXPECT_THAT(Take(), ElementsAre());

  const auto note = [](Task<> awaited, Trace* out, const char* line) -> Task<> {
    co_await awaited;
    out->push_back(line);
  };
  node.SetActive(true);
  // The waits, the tween and the posted call are set up in another order than they run in, so the
  // result shows the phases of a frame and not the order of the calls.
  note(EndOfFrame(), &trace, "end of frame").Detach();
  Sequence(node).AppendCallback([this] { trace.push_back("tween"); });
  note(NextFrame(), &trace, "wait").Detach();
  PostToMain([this] { trace.push_back("posted"); });
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("create", "enable", "posted", "start", "update", "wait", "tween",
                                  "late", "end of frame"));

  // No frame lies between the two calls, yet both hooks are seen, so they run inside SetActive().
  // Creation and start are not repeated.
  root().SetActive(false);
  root().SetActive(true);
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update", "late"));
}

TEST_F(Scene, AnchorsPivotsAndScaleGiveTheWorldRectangle) {
  Stage::Get().SetScaleFactor(2);
  Node& panel = root().AddChild("Panel");
  panel.Stretch({.left = 10, .bottom = 20, .right = 30, .top = 40});
  // The window is 750 by 1334 pixels and a unit is two of them: the right margin of 30 ends the
  // panel at 750 - 60 = 690, the top one of 40 at 1334 - 80 = 1254.
  EXPECT_EQ(panel.worldRect(), (Rect{{20, 40}, {690, 1254}}));

  Node& badge = panel.AddChild("Badge");
  badge.Place(Anchor::kTopRight, {-5, -5}, {50, 20});
  // The badge hangs by its own top right corner, 10 pixels in from the panel's: 690 - 10 = 680,
  // and 100 pixels of width bring the left edge to 580.
  EXPECT_EQ(badge.worldRect(), (Rect{{580, 1204}, {680, 1244}}));

  badge.SetWorldPosition({300, 300});
  badge.SetRotation(90);
  // The quarter turn takes 10 units to the right into 10 units up, which are 20 pixels.
  EXPECT_LT(Distance(badge.ToWorld({10, 0}), {300, 320}), 0.001f);
  EXPECT_LT(Distance(badge.ToLocal({300, 320}), {10, 0}), 0.001f);
}

TEST_F(Scene, AColumnSkipsInactiveChildrenAndFitsThem) {
  Node& column = root().AddChild("Column");
  column.Place(Anchor::kBottomLeft, {0, 0}, {200, 0});
  column.Add<LineLayout>(LineSettings{
      .spacing = 10, .padding = Insets::All(5), .fitContent = true, .stretchChildren = true});
  Node& first = AddTarget(column, "First", {}, {1, 40});
  AddTarget(column, "Hidden", {}, {1, 500}).SetActive(false);
  Node& last = AddTarget(column, "Last", {}, {1, 20});
  RunFrames();

  // 40 + 20 for the rows, 10 between them and 5 at either end make 80. The hidden child adds
  // neither its 500 nor a second gap.
  EXPECT_EQ(column.size(), Vec2(200, 80));
  // Rows are laid from the top: 80 - 5 = 75 down to 35, then a gap of 10 and the last from 25 to
  // 5. Their width of 1 is stretched to 200 less the padding.
  EXPECT_EQ(first.worldRect(), (Rect{{5, 35}, {195, 75}}));
  EXPECT_EQ(last.worldRect(), (Rect{{5, 5}, {195, 25}}));
}

TEST_F(Scene, APressGoesToTheTopmostTargetThatIsNotMaskedOrSeeThrough) {
  root().Add<PointerProbe>(&trace);
  AddTarget(root(), "Back", {0, 0}, {400, 400});
  Node& mask = root().AddChild("Mask");
  mask.Place(Anchor::kBottomLeft, {0, 0}, {100, 100});
  mask.Add<RectMask>();
  AddTarget(mask, "Front", {0, 0}, {400, 400});
  // Lies on top of everything, but its group lets touches through to what is below.
  AddTarget(root(), "Ghost", {0, 0}, {400, 400}).Add<CanvasGroup>().SetBlocksTouches(false);

  driver().Tap({50, 50});
  // Front reaches to 400 but is cut by its mask at 100, so this press falls to Back. The next one,
  // at 500, is beyond all targets and leaves no line.
  driver().Tap({150, 50});
  driver().Tap({500, 50});
  EXPECT_THAT(Take(), ElementsAre("down Front", "up Front", "down Back", "up Back"));

  // About 8.5 pixels of movement still count as a press, so no drag begins.
  driver().Drag({50, 50}, {56, 56}, 0.1f);
  EXPECT_THAT(Take(), ElementsAre("down Front", "up Front"));
  // The finger leaves the mask on its way, yet the drag stays with the node it was pressed on.
  driver().Drag({50, 50}, {300, 50}, 0.1f);
  EXPECT_THAT(Take(), ElementsAre("down Front", "begin Front", "up Front", "end Front"));

  Input::Get().SetMultiTouchEnabled(false);
  // With one finger allowed, the pinch arrives as a plain drag of the first.
  driver().Pinch({250, 250}, 2);
  EXPECT_THAT(Take(), ElementsAre("down Back", "begin Back", "up Back", "end Back"));
}

TEST_F(Scene, TheWheelIsTwoFingersSpreadingAboutTheCursor) {
  const auto& probe = AddTarget(root(), "Picture", {0, 0}, {400, 400}).Add<PinchProbe>();
  Input::Get().Wheel({200, 100}, 2);
  RunSeconds(1);

  ASSERT_EQ(probe.ups.size(), 2u);
  EXPECT_LT(Distance((probe.ups[0] + probe.ups[1]) / 2.0f, {200, 100}), 0.01f);
  // Two steps of the wheel spread the fingers by 1.3 each, 1.69 times in all.
  EXPECT_NEAR(Distance(probe.ups[0], probe.ups[1]) / Distance(probe.downs[0], probe.downs[1]),
              1.3f * 1.3f, 0.01f);
}

TEST_F(Scene, AMaskedListScrollsGlidesAndSpringsBack) {
  constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kWhite{};
  OpenWindow({400, 600});
  Node& viewport = AddTarget(root(), "List", {0, 100}, {400, 400});
  viewport.Add<RectMask>();
  Node& content = viewport.AddChild("Content");
  // The content hangs from the top of the list. Its 1000 pixels are shown through 400, which
  // leaves 600 to scroll.
  content.StretchAcross(1, 0, 1000);
  for (const int row : {0, 1}) {
    Node& item = content.AddChild("Row");
    item.StretchAcross(1, -500.0f * row, 500);
    item.Add<Image>().SetColor(row == 0 ? kRed : kBlue);
  }
  viewport.Add<DragForwarder>(&viewport.Add<ScrollView>(content));
  const auto at = [](float y) { return PixelAt(Driver::Screenshot(), {200, y}); };
  EXPECT_TRUE(LooksLike(at(110), kRed));
  // The red row reaches down to 0, but the mask ends at 100.
  EXPECT_TRUE(LooksLike(at(90), kWhite));

  driver().Drag({200, 450}, {200, 150}, 0.5f);
  EXPECT_TRUE(LooksLike(at(480), kWhite)) << "pulled away from the top";
  // The finger went 300 down, and less than half of that may arrive beyond the end.
  EXPECT_GT(content.anchoredPosition().y, -150) << "but less far than the finger went";
  RunSeconds(1.5f);
  EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01f);

  driver().Drag({200, 150}, {200, 450}, 0.15f);
  // Just after release the content has gone little further than the finger's 300; the rest of the
  // way is gliding.
  EXPECT_LT(content.anchoredPosition().y, 350);
  RunSeconds(3);
  EXPECT_NEAR(content.anchoredPosition().y, 600, 0.01f) << "glided to the end and rests there";
  EXPECT_TRUE(LooksLike(at(490), kBlue));
  EXPECT_TRUE(LooksLike(at(510), kWhite));
}

TEST_F(Scene, ALogarithmicOvershootSurvivesAShiftOfTheContent) {
  Node& viewport = AddTarget(root(), "View", {0, 0}, {100, 100});
  Node& content = AddTarget(viewport, "Content", {0, 0}, {100, 300});
  auto& view = viewport.Add<ScrollView>(
      content, ScrollSettings{.overshoot = ScrollSettings::Overshoot::Logarithmic});
  view.BeginDrag({.position = {0, 0}});
  view.Drag({.position = {0, -50}});
  view.UpdateContentPos({0, -20});
  // The shift of -20 is added to the -50 dragged so far and has to be kept by the rest of the
  // drag.
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, -70);
  view.Drag({.position = {0, 920}});
  // 920 less the shift of 20 would put the content 900 past its limit at 0. For a view of 100 that
  // becomes 100 * log10(1 + 900 / 100) = 100.
  EXPECT_NEAR(content.anchoredPosition().y, 100, 0.01f);
}

}  // namespace
}  // namespace tessaly::test
