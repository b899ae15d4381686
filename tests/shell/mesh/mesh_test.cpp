/*
 * Checks how images and labels are copied into one mesh owned by a host node, and how later
 * changes reach that mesh. A test builds a host, adds pieces below it and calls GenerateMesh,
 * which gives the active pieces their ranges of vertices. It then changes a piece and reads the
 * vertices back. Pieces therefore have to be added before GenerateMesh. The hosts share a small
 * red texture, and the sizes are round, so the expected rectangles can be worked out by hand.
 */
#include "engine/render/render_stats.h"
#include "engine/render/render_texture.h"
#include "shell/mesh/filled_sprite_image_replicator.h"
#include "shell/mesh/general_replicator.h"
#include "shell/mesh/loading_image_replicator.h"
#include "shell/mesh/vertices_renderer.h"
#include "tests/engine/support/engine_test.h"

namespace tessaly::shell {
namespace {

constexpr Color kRed{1, 0, 0};

class MeshTest : public test::EngineTest {
 protected:
  MeshTest() {
    OpenWindow();
    sheet = RenderTexture::Create(8, 8);
    sheet->Clear(kRed);
  }

  VerticesRenderer& AddHost(Vec2 position = Vec2(0)) {
    Node& node = root().AddChild("Host");
    node.Place(Anchor::kCenter, position, Vec2(100));
    auto& host = node.Add<VerticesRenderer>();
    host.SetTexture(sheet);
    return host;
  }
  template <class Replicator = RawImageReplicator>
  Replicator& AddPiece(Node& parent) {
    return AddReplicatedImage<Replicator>(parent, "Piece", SpriteAt(kWholeUv));
  }
  // With a size of 20 an unscaled quad reaches 10 units to each side of its centre, which the
  // expected rectangles build on.
  Sprite SpriteAt(const Rect& uv) const { return {.texture = sheet, .uv = uv, .size = Vec2(20)}; }

  /// The bottom left and the top right of a quad of the mesh.
  static Rect Quad(const VerticesRenderer& host, int quad) {
    // A quad takes six vertices, with the bottom left at 0 and the top right at 2, so quad 1 reads
    // vertices 6 and 8. at() throws if the mesh has no such quad.
    return {Vec2(host.mesh().at(quad * 6).pos), Vec2(host.mesh().at(quad * 6 + 2).pos)};
  }
  static Rect Uv(const VerticesRenderer& host) { return {host.mesh()[0].uv, host.mesh()[2].uv}; }

  // This reference keeps the texture alive, since a host does not.
  RenderTexturePtr sheet;
};

TEST_F(MeshTest, EachActivePieceKeepsARangeInTheHostsSpaceAndScalesWithoutDrift) {
  auto& host = AddHost({50, 60});
  // The vertices are in the host's own space, so neither its position nor a scale of zero may show
  // in them.
  host.node().SetScale(0.0f);
  auto& first = AddPiece(host.node());
  AddPiece(host.node()).node().SetActive(false);
  Node& group = host.node().AddChild("Group");
  group.SetAnchoredPosition({30, 0});
  auto& nested = AddPiece(group);
  nested.node().SetAnchoredPosition({0, 5});
  host.GenerateMesh();

  // Three pieces were added, but the inactive one gets no vertices, which leaves two quads of six.
  ASSERT_EQ(host.mesh().size(), 12u);
  EXPECT_FALSE(first.node().active());
  nested.SetScale(2);
  EXPECT_EQ(Quad(host, 0), (Rect{{-10, -10}, {10, 10}}));
  // The group's 30 across and the piece's own 5 up put the centre at 30,5. Scale 2 makes the half
  // size 20, hence 10 to 50 and -15 to 25.
  EXPECT_EQ(Quad(host, 1), (Rect{{10, -15}, {50, 25}}));
  // Each scale must start from the unscaled shape: multiplying the current vertices could never
  // undo a scale of 0.
  nested.SetScale(0);
  nested.SetScale(1);
  EXPECT_EQ(Quad(host, 1), (Rect{{20, -5}, {40, 15}}));

  nested.node().SetAnchoredY(0);
  nested.FollowNode();
  EXPECT_EQ(Quad(host, 1), (Rect{{20, -10}, {40, 10}}));
}

TEST_F(MeshTest, OnlyChangesArePublishedAndASpriteSwapKeepsTheUvScale) {
  auto& host = AddHost();
  auto& piece = AddPiece<SpriteImageReplicator>(host.node());
  host.GenerateMesh();
  int published = 0;
  piece.vertexDatasChangedListener.Connect(host, [&](auto&) { ++published; });

  // Setting a value that the piece already has publishes nothing. After SetDirty the same alpha
  // must bring the count to 1, not 2.
  piece.SetAlpha(1);
  piece.SetSprite(SpriteAt(kWholeUv));
  EXPECT_EQ(published, 0);
  piece.SetDirty();
  piece.SetAlpha(1);
  EXPECT_EQ(published, 1);

  // The scale applies to the sprite's uv and not to the last result, or the second call would give
  // 0.25. The next sprite's corner at 0.5,0.25 is halved to 0.25,0.125 in the same way.
  piece.SetUvScale(Vec2(0.5f));
  piece.SetUvScale(Vec2(0.5f));
  EXPECT_EQ(Uv(host), (Rect{{0, 0}, {0.5f, 0.5f}}));
  piece.SetSprite(SpriteAt({{0.5f, 0.25f}, {1, 0.5f}}));
  EXPECT_EQ(Uv(host), (Rect{{0.25f, 0.125f}, {0.5f, 0.25f}}));
  piece.SetSprite({});
  EXPECT_EQ(Uv(host), Rect());
}

TEST_F(MeshTest, AFillFollowsItsAmountAndKeepsItsScale) {
  auto& host = AddHost();
  auto& bar = AddPiece<FilledSpriteImageReplicator>(host.node());
  bar.node().Get<Image>()->SetFill(FillMethod::Linear, FillOrigin::Left);
  host.GenerateMesh();

  // Scale 2 makes the bar 40 wide, from -20 to 20, so a quarter of it is 10 wide and ends at -10.
  // An amount of 7 is limited to the full bar.
  bar.SetScale(2);
  bar.SetFillAmount(0.25f);
  EXPECT_EQ(Quad(host, 0), (Rect{{-20, -20}, {-10, 20}}));
  bar.SetFillAmount(7);
  EXPECT_EQ(Quad(host, 0), (Rect{{-20, -20}, {20, 20}}));
}

TEST_F(MeshTest, ALabelMayChangeButNotItsNumberOfGlyphs) {
  auto& host = AddHost();
  Node& node = host.node().AddChild("Label");
  auto& label = node.Add<VerticesAccessibleText>("12");
  auto& copy = node.Add<GeneralReplicator>();
  host.GenerateMesh();
  const Rect one = Uv(host);

  label.SetText("34");
  copy.Refresh(true);
  const Rect three = Uv(host);
  EXPECT_NE(three, one);

  // The label's range was sized for two glyphs when the mesh was generated. A third has no room,
  // so Refresh must throw and leave the old glyphs in the mesh.
  label.SetText("123");
  EXPECT_THROW(copy.Refresh(true), std::length_error);
  EXPECT_EQ(Uv(host), three);
}

TEST_F(MeshTest, VisibleSpinnersTurnClockwiseTogetherUntilPaused) {
  auto &shown = AddHost(), &hidden = AddHost();
  auto& spinner = AddPiece<LoadingImageReplicator>(shown.node());
  AddPiece<LoadingImageReplicator>(hidden.node());
  shown.GenerateMesh();
  hidden.GenerateMesh();
  spinner.SetVisible(true);

  // Vertex 0 starts at -10,-10. A quarter turn clockwise takes it to -10,10 and the next one to
  // 10,10, so following this vertex shows both the angle and the direction.
  RunSeconds(0.45f);
  const Rect turned = Quad(shown, 0);
  EXPECT_LT(Distance(turned.min, {-10, 10}), 1) << "A quarter turn takes the bottom left up";
  EXPECT_EQ(shown.mesh()[0].color.a, 1);
  EXPECT_EQ(hidden.mesh()[0].color.a, 0);
  EXPECT_EQ(Quad(hidden, 0).min, Vec2(-10));

  // PauseTween is static, so it is not tied to one spinner and has to be switched back before the
  // test ends.
  LoadingImageReplicator::PauseTween(true);
  RunSeconds(0.3f);
  EXPECT_EQ(Quad(shown, 0), turned);
  LoadingImageReplicator::PauseTween(false);
  RunSeconds(0.45f);
  EXPECT_LT(Distance(Quad(shown, 0).min, {10, 10}), 2);
}

TEST_F(MeshTest, HostsThatShareATextureAreOneDrawAndDoNotKeepItAlive) {
  std::vector<RawImageReplicator*> pieces;
  for (int i = 0; i < 10; ++i) {
    // The hosts are 50 apart and the quads 20 high, so the pixel at a piece's centre shows no
    // other piece.
    auto& host = AddHost({0, i * 50});
    pieces.push_back(&AddPiece(host.node()));
    Node& label = host.node().AddChild("Label");
    label.SetAnchoredX(60);
    label.Add<VerticesAccessibleText>("7");
    label.Add<GeneralReplicator>();
    host.GenerateMesh();
  }
  pieces[1]->SetAlpha(0);

  // The statistics are running totals, so the difference gives the cost of this screenshot: one
  // draw for ten hosts with their pieces and labels.
  const RenderStats before = RenderStats::Total();
  const Bitmap screen = Driver::Screenshot();
  EXPECT_EQ((RenderStats::Total() - before).drawCalls, 1);
  EXPECT_TRUE(test::LooksLike(test::PixelAt(screen, pieces[0]->node().worldPosition()), kRed));
  EXPECT_FALSE(test::LooksLike(test::PixelAt(screen, pieces[1]->node().worldPosition()), kRed));

  auto& card = AddHost();
  // Nothing else owns this texture, so it is gone once the call returns and the host reports null.
  card.SetTexture(RenderTexture::Create(8, 8));
  EXPECT_EQ(card.texture(), nullptr);
}

}  // namespace
}  // namespace tessaly::shell
