/*
 * Checks what images, texts, meshes and particles draw, partly by their vertices and partly by the
 * pixels of a screenshot. A test usually puts one graphic on the screen, changes a property and
 * looks at single points on either side of an expected edge. Points are in pixels from the bottom
 * left, and a bare spot is white. Texts are measured by the rectangle around their ink, with a few
 * pixels of tolerance for the shape of the glyphs.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/text.h"
#include "tests/engine/support/drawing_test.h"

namespace tessaly::test {
namespace {

using Images = DrawingTest;
using Texts = DrawingTest;
using Particles = DrawingTest;

// Two triangles of three vertices each; the two corners they share are stored twice.
constexpr std::size_t kQuad = 6;

/// The rectangle around everything darker than mid grey, in pixels from the bottom left.
Rect InkOnScreen() {
  const Bitmap screen = Driver::Screenshot();
  // Starts inside out, so the first dark pixel sets all four sides. A blank screen leaves it
  // infinite.
  Rect ink{Vec2(kInfinity), Vec2(-kInfinity)};
  for (float y = 0; y < screen.height; ++y) {
    for (float x = 0; x < screen.width; ++x) {
      if (PixelAt(screen, {x, y}).g > 0.5f) continue;
      // A pixel covers the space up to the next one, hence the 1 on the far sides: a lone dark
      // pixel at (3, 4) gives (3, 4) to (4, 5).
      ink = {{std::min(ink.min.x, x), std::min(ink.min.y, y)},
             {std::max(ink.max.x, x + 1), std::max(ink.max.y, y + 1)}};
    }
  }
  return ink;
}

TEST_F(Images, AQuadRunsClockwiseFromTheBottomLeftAndFollowsTheNode) {
  auto& image = Box({{0, 0}, {5, 5}}).Add<Image>(Sprite::Of(Texture::Create(Quarters())));
  ASSERT_EQ(image.vertices().size(), kQuad);
  // Resized after the vertices were first read, so the loop below sees whether they are built
  // anew.
  image.node().SetSize({20, 10});

  const std::vector<Vec2> corners{{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (std::size_t i = 0; i < kQuad; ++i) {
    EXPECT_EQ(Vec2(image.vertices()[i].pos), corners[i] * Vec2(20, 10));
    EXPECT_EQ(image.vertices()[i].uv, corners[i]);
  }
  // The square picture is now drawn 10 x 10 in the middle of 20 x 10, which leaves 5 free on the
  // left.
  image.SetPreserveAspect(true);
  EXPECT_EQ(Vec2(image.vertices()[0].pos), Vec2(5, 0));
}

TEST_F(Images, SlicingKeepsTheBorderAndShrinksItEvenlyWhereThereIsNoRoom) {
  const Rect middle{{10, 10}, {20, 20}};
  Sprite frame = Sprite::Of(
      Texture::Create(Painted({30, 30}, [&](Vec2 p) { return middle.Contains(p) ? kBlue : kRed; }),
                      {.filter = FilterMode::Point}));
  frame.border = Insets::All(10);
  auto& image = Box({{0, 0}, {200, 100}}).Add<Image>(frame);
  // The border keeps its 10 pixels in a box of 200 x 100: blue begins at x = 10 on the left and
  // ends before x = 190 and y = 90.
  ExpectScreen({{{9, 50}, kRed}, {{10, 50}, kBlue}, {{189, 89}, kBlue}, {{189, 90}, kRed}});

  image.SetBorderScale(3);
  image.SetFillCenter(false);
  ExpectScreen({{{29, 50}, kRed}, {{30, 50}, kWhite}});

  // Two borders of 30 need 60 but have 40, so they shrink to 30 * 40 / 60 = 20. The width has
  // room, yet shrinks by the same factor, which keeps the corners square. Vertex 2 is the inner
  // corner of the bottom left piece.
  image.node().SetHeight(40);
  EXPECT_EQ(Vec2(image.vertices()[2].pos), Vec2(20, 20));
}

TEST_F(Images, FillsCoverTheirShareWithAConstantVertexCount) {
  // `covered` and `bare` lie close to the edge of the fill, one on each side.
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
    Vec2 covered, bare;
  };
  auto& image = Box({{0, 0}, {100, 100}}).Add<Image>(Sprite{}, kRed);
  // Round fills turn about the centre, starting from their origin. Clockwise from the top, 0.375
  // is 135 degrees: (95, 10) lies at about 132 and is covered, (90, 5) at about 138 and is bare.
  // Clockwise from the bottom, 0.9 is 324 degrees: (98, 2) lies at 315, (55, 5) at about 354.
  for (const Case& fill : std::initializer_list<Case>{
           {FillMethod::Linear, FillOrigin::Left, 0.3f, {29, 50}, {31, 50}},
           {FillMethod::Linear, FillOrigin::Right, 0.3f, {71, 50}, {69, 50}},
           {FillMethod::Linear, FillOrigin::Top, 0.3f, {50, 71}, {50, 69}},
           {FillMethod::Linear, FillOrigin::Bottom, 0.3f, {50, 29}, {50, 31}},
           {FillMethod::Clockwise, FillOrigin::Top, 0.375f, {95, 10}, {90, 5}},
           {FillMethod::Anticlockwise, FillOrigin::Top, 0.1f, {45, 95}, {5, 95}},
           {FillMethod::Clockwise, FillOrigin::Bottom, 0.9f, {98, 2}, {55, 5}}}) {
    image.SetFill(fill.method, fill.origin);
    // Even an empty fill must have as many vertices as a partial one.
    image.SetFillAmount(0);
    const std::size_t count = image.vertices().size();
    image.SetFillAmount(fill.amount);
    EXPECT_EQ(image.vertices().size(), count);
    ExpectScreen({{fill.covered, kRed}, {fill.bare, kWhite}});
  }
}

TEST_F(Images, AMeshEffectRewritesTheTrianglesWhileItIsEnabled) {
  struct Shift : MeshEffect {
    using MeshEffect::MeshEffect;
    void ModifyMesh(std::vector<Vertex>& vertices) override {
      for (Vertex& vertex : vertices) vertex.pos.x += 100;
    }
  };
  Node& node = Box({{0, 0}, {10, 10}}).Add<Image>(Sprite{}, kRed).node();
  // Lets the image be drawn once without the effect, so that adding it has to change triangles
  // that already exist.
  RunFrames();
  auto& shift = node.Add<Shift>();
  ExpectScreen({{{5, 5}, kWhite}, {{105, 5}, kRed}});
  shift.SetEnabled(false);
  ExpectScreen({{{5, 5}, kRed}, {{105, 5}, kWhite}});
}

TEST_F(Texts, AnEdgeIsOnePixelWideAtTwentyTimesItsSize) {
  Node& node = root().AddChild("label");
  node.Add<Text>("0", 24);
  node.SetScale(20);
  const Bitmap screen = Driver::Screenshot();

  int ink = 0;
  int grey = 0;
  // The middle row crosses the two sides of the 0, and so four edges. Each may leave one grey
  // pixel, even with a glyph of size 24 blown up to 480.
  for (float x = 0; x < kSide; ++x) {
    const float light = PixelAt(screen, {x, kSide / 2}).g;
    ink += light == 0;
    grey += light > 0 && light < 1;
  }
  EXPECT_GT(ink, 80);
  EXPECT_GE(grey, 1);  // Smoothed,
  EXPECT_LE(grey, 4);  // but by no more than a pixel at each of the four edges.
}

TEST_F(Texts, AlignmentPutsTheInkAtTheAnchor) {
  auto& text = Box({{100, 100}, {300, 300}}).Add<Text>("HH", 40);
  EXPECT_LT(Distance(InkOnScreen().center(), {200, 200}), 2);
  text.SetAlignment(Anchor::kTopLeft);
  // The ink stays 3 pixels off the side and 12 below the top of the box, because a line has room
  // around its capitals. At the bottom right, 10 pixels stay free below.
  EXPECT_LT(Distance(InkOnScreen().At(Anchor::kTopLeft), {103, 288}), 2);
  text.SetAlignment(Anchor::kBottomRight);
  EXPECT_LT(Distance(InkOnScreen().At(Anchor::kBottomRight), {297, 110}), 2);
}

TEST_F(Texts, LinesBreakAtSpacesAtNewlinesAndInsideAnOverlongWord) {
  auto& text = Box({{0, 0}, {400, 400}}).Add<Text>("many words", 20);
  const float lineHeight = text.preferredHeight();
  // Exactly as wide as "many words", which must still fit on one line. Line height and width are
  // both taken before wrapping is on.
  text.node().SetWidth(text.preferredWidth());
  text.SetWrap(true);

  // An empty line between two newlines counts, and an empty text is still one line high. The word
  // of 13 letters has no space to break at, so it is cut wherever the width runs out.
  for (const auto& [words, lines] :
       std::initializer_list<std::pair<std::string, float>>{{"many words", 1},
                                                            {"many words many words", 2},
                                                            {"many many many", 2},
                                                            {"a\n\nb", 3},
                                                            {"mmmmmmmmmmmmm", 3},
                                                            {"", 1}}) {
    text.SetText(words);
    EXPECT_FLOAT_EQ(text.preferredHeight(), lines * lineHeight) << words;
  }
}

TEST_F(Texts, ShrinkingFitsTheBoxButStopsAtTheSmallestSize) {
  auto& text = Box({{100, 100}, {300, 200}}).Add<Text>("A rather long title", 60);
  text.SetShrinkToFit(10);
  // The box is 200 wide; the 4 missing pixels are the space beside the outer letters.
  EXPECT_NEAR(InkOnScreen().width(), 196, 4);
  text.SetShrinkToFit(30);
  // At 30 the text is half its set size of 60, and `preferredWidth` still measures it at 60. It
  // stops there even though it needed a smaller size to fit.
  EXPECT_NEAR(InkOnScreen().width(), text.preferredWidth() / 2, 4);
}

TEST_F(Texts, AnIconIsOneGlyphByItsName) {
  auto& icon = root().AddChild("icon").Add<Text>("favorite", 100, kRed, Font::kIcons);
  // The eight letters of the name must come out as one quad, not eight.
  EXPECT_EQ(icon.vertices().size(), kQuad);
  EXPECT_FLOAT_EQ(icon.preferredWidth(), 100);
  ExpectScreen({{{200, 200}, kRed}, {{180, 225}, kRed}, {{200, 235}, kWhite}});
}

TEST_F(Texts, CopiedVerticesDrawTheSameInAMeshAfterMoreGlyphsHaveCome) {
  auto& text = root().AddChild("template").Add<Text>("4 2", 90);
  const Bitmap asText = Driver::Screenshot();
  // A copy, since `SetText` below replaces the text's own vertices. The space has no quad, so "4
  // 2" makes two.
  const std::vector<Vertex> copied = text.vertices();
  ASSERT_EQ(copied.size(), 2 * kQuad);
  // The copies keep their old texture coordinates, so new glyphs must not move those already
  // there. The two bytes at the end are not valid UTF-8 and must do no harm.
  text.SetText("The quick brown fox jumps over the lazy dog \xff\xfe");
  RunFrames();
  text.node().SetActive(false);

  auto& graphic = root().AddChild("numbers").Add<MeshGraphic>();
  graphic.SetMesh(std::make_shared<Mesh>(Vertex::kLayout, copied.size()));
  graphic.mesh()->SetVertices(copied);
  const Bitmap asMesh = Driver::Screenshot();
  EXPECT_TRUE(std::ranges::equal(asText.pixels, asMesh.pixels,
                                 [](int a, int b) { return std::abs(a - b) <= 2; }));
}

TEST_F(Particles, ABurstShowsThenReportsItsStopOnceAndMayDestroyItsNode) {
  auto& burst = root().AddChild("burst").Add<ParticleSystem>(ParticleSettings{
      .duration = 0.1f, .burst = 20, .lifetime = {0.4f, 0.5f}, .startColor = kRed});
  int stops = 0;
  burst.SetOnStopped([&] {
    ++stops;
    // The system destroys its own node from inside its callback. Once that has run, `burst` refers
    // to nothing, so the checks at the end use only the counter and the tree.
    burst.node().Destroy();
  });
  burst.Play();
  RunFrames();
  EXPECT_EQ(burst.particleCount(), 20);
  ExpectScreen({{{200, 200}, kRed}});

  // The burst is over after 0.1 seconds, but its particles live at least 0.4. The stop is reported
  // only once the last of them is gone.
  RunSeconds(0.3f);
  EXPECT_EQ(stops, 0);
  RunSeconds(1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(root().Find("burst"), nullptr);
}

TEST_F(Particles, ALoopEmitsAtItsRateUntilStoppedAndLeavesATrail) {
  auto& trail = root().AddChild("trail").Add<ParticleSystem>(ParticleSettings{.duration = 0.3f,
                                                                              .loop = true,
                                                                              .rate = 30,
                                                                              .leaveBehind = true,
                                                                              .speed = {},
                                                                              .startColor = kBlue});
  trail.node().SetScale(2);
  trail.Play();
  RunSeconds(2);
  // At 30 a second and a default lifetime of one second, about 30 are alive at any time.
  EXPECT_NEAR(trail.particleCount(), 30, 1);

  trail.node().SetAnchoredX(100);
  RunSeconds(0.1f);
  // With no speed, particles stay where they came out: the old ones at 200, those of the last 0.1
  // seconds at 300, and none in between.
  ExpectScreen({{{200, 200}, kBlue}, {{250, 200}, kWhite}, {{300, 200}, kBlue}});
  trail.Stop();
  RunSeconds(0.5f);
  // Stopping ends the emission only. The youngest particles live on for up to a second, so the
  // system still plays after 0.5 seconds and no longer after 1.1.
  EXPECT_TRUE(trail.playing());
  RunSeconds(0.6f);
  EXPECT_FALSE(trail.playing());
}

TEST(Ramps, AFixedOneTakesTheFirstKeyNotBeforeTheMomentAndABlendedOneMixes) {
  const Curve fixed = Curve::Fixed({{0.2f, 1}, {0.8f, 2}, {0.9f, 3}});
  const Curve blended = Curve::Blended({{0.2f, 1}, {0.8f, 2}, {0.9f, 3}});
  // At 0.5 the fixed curve takes the key at 0.8, so 2, while the blended one is halfway between
  // 0.2 and 0.8, so 1.5. Before the first key and after the last, both hold that key's value.
  for (const auto& [time, step, mix] : std::initializer_list<std::array<float, 3>>{
           {0, 1, 1}, {0.2f, 1, 1}, {0.5f, 2, 1.5f}, {1, 3, 3}}) {
    EXPECT_FLOAT_EQ(fixed.At(time), step);
    EXPECT_FLOAT_EQ(blended.At(time), mix);
  }
}

}  // namespace
}  // namespace tessaly::test
