/*
 * Checks the parts drawn around the picture: the progress bar, the size a picture gets between its
 * markers, the burst at a filled region and the colour conversion. The bar, the metric and the
 * colours are tested directly, while the burst needs a running game and frames for its animation.
 */
#include "engine/core/hsv.h"
#include "gameplay/hud/gamplay_progresser.h"
#include "gameplay/hud/renderer_size_metric.h"
#include "tests/gameplay/support/game_view_test.h"

namespace tessaly::test {
namespace {

using Hud = GameViewTest;
using content::RenderSpecification;

TEST_F(Hud, TheProgressBarGrowsFromItsShortestToTheWholeWidth) {
  Node& node = root().AddChild("Progress");
  node.SetWidth(455);
  auto& progress = node.Add<gameplay::GamplayProgresser>();
  // The bar grows from 55 to 455, 4 units per cent, so 50 gives 55 + 200 = 255.
  for (const auto& [value, width] : {std::pair{0, 55}, {50, 255}, {100, 455}}) {
    progress.SetValue(value);
    EXPECT_FLOAT_EQ(node.Find("Bar")->size().x, width);
    EXPECT_EQ(node.Find("Percent")->Get<Text>()->text(), std::to_string(value) + "%");
  }
}

TEST_F(Hud, APictureIsAsLargeAsFitsBetweenTheMarkers) {
  const auto marker = [](Vec2 position) -> Node& {
    Node& node = root().AddChild("Marker");
    node.SetLocalPosition(position);
    return node;
  };
  auto& metric = root().Add<gameplay::RendererSizeMetric>(gameplay::RendererSizeMetric::Markers{
      marker({0, 600}), marker({0, -400}), marker({-350, 0}), marker({350, 0})});

  // The markers leave 700 by 1000 units, and aspectRatio is height over width. A square is limited
  // by the width. At ratio 2 a width of 700 would need a height of 1400, so the height decides:
  // 1000 tall and 500 wide.
  metric.SetRenderSpecific({.aspectRatio = 1});
  EXPECT_EQ(metric.adaptedSize(), Vec2(700, 700));
  EXPECT_EQ(metric.adaptedCenterOffset(), Vec2(0, 10));
  metric.SetRenderSpecific(
      {.aspectRatio = 2, .canvasShape = RenderSpecification::CanvasShape::Wallpaper});
  EXPECT_EQ(metric.adaptedSize(), Vec2(500, 1000));
  EXPECT_EQ(metric.adaptedCenterOffset(), Vec2(0, 20));
}

TEST_F(Hud, ABurstStartsUnderTheFingerAtAnyZoomAndThenRemovesItself) {
  Start();
  const gameplay::Region& region = *picture().NextRegion();
  // The small shift keeps the region out of the exact middle, so a burst placed at the centre of
  // the view would be noticed.
  view->layout().scrollViewController.Reset(picture().CenterOf(region) + 0.03f, 4);
  RunSeconds(2);
  // Read after the movement has come to rest, since the screen position changes with the zoom.
  const Vec2 finger = ScreenPointOf(region);
  Tap(region);
  ASSERT_NE(root().Find("Bursts")->Find("Burst"), nullptr);
  EXPECT_LT(Distance(root().Find("Bursts")->Find("Burst")->worldPosition(), finger), 1);
  RunSeconds(2);
  EXPECT_TRUE(root().Find("Bursts")->children().empty());

  controller().SetColorSplatterEffect_Switch(false);
  view->layout().scrollViewController.Reset(/*immediate=*/true, 1);
  Paint(1);
  EXPECT_TRUE(root().Find("Bursts")->children().empty());
}

TEST(BurstColours, SurviveTheWayThroughHueSaturationAndValue) {
  // Grey has no hue, and black has no saturation either; both must come through without a division
  // by zero.
  for (const std::uint32_t rgb : {0xFC8FC8, 0x20C040, 0x3050F0, 0xF0E010, 0x808080, 0x000000}) {
    EXPECT_TRUE(LooksLike(Hsv::Of(Color::FromRgb(rgb)).ToColor(), Color::FromRgb(rgb), 0.001f));
  }
  // Hue is counted in turns and wraps round: 4/3 is the same as 1/3, which is green.
  EXPECT_TRUE(LooksLike(Hsv{4 / 3.0f, 1, 1}.ToColor(), Color::FromRgb(0x00FF00)));
}

}  // namespace
}  // namespace tessaly::test
