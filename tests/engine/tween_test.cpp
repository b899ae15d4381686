/*
 * Checks the easing curves and the smoothing as plain functions, then tweens and sequences on a
 * live node. The node tests advance game time by hand and compare its position, scale or rotation
 * with values worked out from the curve.
 */
#include <gmock/gmock.h>

#include "engine/tween/tweens.h"
#include "tests/engine/support/engine_test.h"

namespace tessaly::test {
namespace {

class Tweens : public EngineTest {
 protected:
  float x() const { return node.anchoredPosition().x; }

  Node& node = root().AddChild("Node");
};

TEST(Eases, FollowTheStandardCurves) {
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutElastic, 0.15f, 1.35355f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutElastic, 1, 1},
  };
  for (const auto& [ease, t, expected] : cases) {
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4f) << static_cast<int>(ease);
  }
}

TEST(Smoothing, KeepsToItsTopSpeedAndNeverOvershoots) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // A top speed of 60 a second at 60 frames a second allows a step of 1 a frame; the 0.01 is for
    // rounding. The 300 frames are 5 seconds, well over the 1.7 that 100 units take at top speed.
    const float next = SmoothDamp(value, 100, velocity, 0.1f, 60, 1 / 60.0f);
    ASSERT_LE(next - value, 1.01f);
    ASSERT_LE(value = next, 100);
  }
  EXPECT_NEAR(value, 100, 0.001f);
}

TEST_F(Tweens, ATweenStartsFromWhereItsTargetIsAfterTheDelay) {
  const Task<> finished = TweenAnchoredX(node, 200, 1).SetDelay(0.5f).finished();
  RunSeconds(0.25f);
  node.SetAnchoredX(100);
  RunSeconds(0.75f);
  // Half a second past the delay, the tween is halfway in time from 100, where the node was put
  // during the delay, to 200. The default ease gives 0.75 there, hence 175; a start from 0 would
  // give 150.
  EXPECT_NEAR(x(), 175, 0.01f);
  EXPECT_FALSE(finished.done());
  RunSeconds(0.5f);
  EXPECT_EQ(x(), 200);
  EXPECT_TRUE(finished.done());
}

TEST_F(Tweens, ALoopingSequenceRewindsAndCallsBackEachTime) {
  int calls = 0;
  Sequence(node)
      .Append(TweenAnchoredX(node, 10, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .Append(TweenAnchoredX(node, 30, 0.5f).SetEase(Ease::Linear))
      .Join(TweenScale(node, 2, 0.25f))
      .SetLoops(Tween::kForever);

  for (int loop = 1; loop <= 3; ++loop) {
    RunSeconds(0.25f);
    EXPECT_NEAR(x(), 5, 0.01f);
    // One loop lasts a second. A scale of 1 here, in the second and third loops too, shows that
    // the rewind also undid the joined tween, which reaches 2 at 0.75 seconds.
    EXPECT_EQ(node.scale().x, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(x(), 20, 0.01f);
    EXPECT_EQ(node.scale().x, 2);
    EXPECT_EQ(calls, loop);
    RunSeconds(0.25f);
  }
}

TEST_F(Tweens, KillingSkipsTheCallbackAndCompletingDoesNot) {
  int completions = 0;
  const Tween killed = TweenAnchoredX(node, 10, 1).OnComplete([&] { ++completions; });
  const Task<> finished = killed.finished();
  // Killed before a frame has run, so x stays 0. Whoever awaits the tween is released all the
  // same; only the callback is left out.
  KillTweens(node);
  EXPECT_TRUE(finished.done());

  TweenScale(node, 3, 1).OnComplete([&] { ++completions; }).Complete();
  EXPECT_EQ(node.scale().x, 3);
  RunSeconds(1.5f);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ARotationTakesTheShortWay) {
  node.SetRotation(350);
  TweenRotation(node, 10, 1).SetEase(Ease::Linear);
  RunSeconds(0.5f);
  // From 350 up to 10 is 20 degrees by way of 360, so halfway reads 0. The long way round would
  // read 180.
  EXPECT_NEAR(node.rotation(), 0, 0.01f);
}

}  // namespace
}  // namespace tessaly::test
