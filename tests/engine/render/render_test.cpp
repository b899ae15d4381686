/*
 * Draws small scenes and compares pixels, draw counts and bitmaps read back from textures. Tests
 * of the screen build nodes with Box() and let ExpectScreen() probe a screenshot, while tests of
 * render targets draw straight into a texture. Points count from the bottom left, on the screen
 * and in textures alike, and the screen starts out white, which is what a probe finds where
 * nothing was drawn.
 */
#include <array>
#include <filesystem>
#include <thread>

#include "engine/core/assets.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/canvas_group.h"
#include "engine/scene/rect_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tests/engine/support/drawing_test.h"

namespace tessaly::test {
namespace {

using Rendering = DrawingTest;

// The mesh is made with room for exactly the quad's vertices. It has no indices until a caller
// sets them.
MeshPtr QuadMesh(const Rect& rect, Color color) {
  std::vector<Vertex> vertices;
  AppendQuad(vertices, rect, kWholeUv, color);
  auto mesh = std::make_shared<Mesh>(Vertex::kLayout, vertices.size());
  mesh->SetVertices(vertices);
  return mesh;
}

TEST_F(Rendering, TwoHundredImagesFromOneTextureAreOneDrawAmongTextsColoursAndMasks) {
  const Sprite sprite = Sprite::Of(Texture::Create(Solid({4, 4}, kRed)));
  for (int i = 0; i < 200; ++i) {
    // `i / 20` is an integer division: 20 columns and 10 rows of 10 pixel cells, 20 pixels apart.
    // The last cell starts at (380, 180), hence the probe at (385, 185).
    Node& cell = Box(Rect::FromSize(Vec2(i % 20, i / 20) * 20.0f, {10, 10}));
    cell.Add<Image>(sprite);
    if (i % 10 == 0) cell.Add<RectMask>();
    if (i % 10 == 1) Box({{0, 10}, {10, 20}}, cell).Add<Text>("7", 10);
    // Cell 2 starts at x = 40, so its green child covers 50 to 60 and is probed at 55.
    if (i % 10 == 2) Box({{10, 0}, {20, 10}}, cell).Add<Image>(Sprite{}, kGreen);
  }
  EXPECT_EQ(DrawCallsOfAFrame(), 1);
  ExpectScreen({{{5, 5}, kRed}, {{385, 185}, kRed}, {{55, 5}, kGreen}, {{15, 5}, kWhite}});
}

TEST_F(Rendering, AnotherTextureOrMaterialStartsADrawAndOrderIsKept) {
  const TexturePtr red = Texture::Create(Solid({1, 1}, kRed));
  Box({{0, 0}, {30, 10}}).Add<RawImage>(red);
  Box({{10, 0}, {30, 10}}).Add<RawImage>(Texture::Create(Solid({1, 1}, kBlue)));
  for (const float x : {20, 25}) {
    Box({{x, 0}, {x + 5, 10}})
        .Add<RawImage>(red)
        .SetMaterial(std::make_shared<Material>(BlendMode::Additive));
  }
  // The draws are red, blue and the additive pair. The pair shares one although each image has its
  // own Material object, so equal settings are enough. It cannot join the first red image, because
  // blue lies between them. Red added to blue gives magenta at x = 27.
  EXPECT_EQ(DrawCallsOfAFrame(), 3);
  ExpectScreen({{{5, 5}, kRed}, {{15, 5}, kBlue}, {{27, 5}, {1, 0, 1}}});
}

TEST_F(Rendering, AFullScreenImageIsKeptFromTheGlyphShader) {
  Box({{0, 0}, {kSide, kSide}}).Add<RawImage>(Texture::Create(Solid({1, 1}, kRed)));
  root().AddChild("label").Add<Text>("Title");
  // Small images and texts shared a draw above. Here the image covers the whole screen and is
  // drawn apart from the text.
  EXPECT_EQ(DrawCallsOfAFrame(), 2);
}

TEST_F(Rendering, WhatCannotBeSeenIsNotDrawn) {
  const Rect rect{{0, 0}, {50, 50}};
  // Hands back the node, so that each line below can add its one reason for not being drawn.
  const auto add = [](Node& node) -> Node& { return node.Add<Image>(Sprite{}, kRed).node(); };
  add(Box(rect)).SetActive(false);
  add(Box(rect)).SetDrawn(false);
  add(Box(rect)).Add<CanvasGroup>(0);
  add(Box(rect)).Get<Image>()->SetAlpha(0);
  add(Box(rect)).Get<Image>()->SetEnabled(false);
  // Starts at x = 500, beyond the 400 pixels of the screen.
  add(Box({{500, 0}, {550, 50}}));
  // The mask ends at 50 and its child begins at 60, so nothing of the child is left.
  add(Box({{60, 60}, {90, 90}}, Box(rect).Add<RectMask>().node()));
  EXPECT_EQ(DrawCallsOfAFrame(), 0);
}

TEST_F(Rendering, NestedMasksCutImagesAndMeshesWithoutDistortingThem) {
  Node& outer = Box({{100, 100}, {300, 300}}).Add<RectMask>().node();
  // On the screen this is (150, 0) to (400, 250). Cut by the outer mask, (150, 100) to (300, 250)
  // remains, and the probes sit on both sides of those edges.
  Node& inner = Box({{50, -100}, {300, 150}}, outer).Add<RectMask>().node();
  Node& content = Box({{-150, 0}, {250, 400}}, inner);  // The whole screen.
  const TexturePtr texture = Texture::Create(Quarters(), {.filter = FilterMode::Point});
  // The picture is stretched from 64 to 400 pixels, so its colours meet at 200. They must still
  // meet there after the cut; a picture squeezed into the visible part would move the border.
  auto& image = Box({{0, 0}, {400, 400}}, content).Add<RawImage>(texture);
  auto& mesh = Box({{0, 0}, {400, 400}}, content).Add<MeshGraphic>();
  mesh.SetMesh(QuadMesh({{0, 0}, {400, 400}}, kWhite));
  mesh.SetTexture(texture);

  for (const bool showMesh : {false, true}) {
    image.SetEnabled(!showMesh);
    mesh.SetEnabled(showMesh);
    ExpectScreen({{{150, 100}, kRed},
                  {{199, 199}, kRed},
                  {{200, 199}, kGreen},
                  {{199, 200}, kBlue},
                  {{299, 249}, kBlack},
                  {{149, 150}, kWhite},
                  {{300, 150}, kWhite},
                  {{200, 99}, kWhite},
                  {{200, 250}, kWhite}});
  }
}

TEST_F(Rendering, GroupAlphasMultiplyForImagesAndMeshes) {
  Node& outer = Box({{0, 0}, {100, 100}}).Add<CanvasGroup>(0.5f).node();
  Node& inner = Box({{0, 0}, {100, 100}}, outer).Add<CanvasGroup>(0.5f).node();
  Box({{0, 0}, {10, 10}}, inner).Add<Image>(Sprite{}, kBlack);
  Box({{20, 0}, {30, 10}}, inner).Add<MeshGraphic>().SetMesh(QuadMesh({{0, 0}, {10, 10}}, kBlack));
  // 0.5 * 0.5 leaves black at an alpha of 0.25, which over white gives 0.75.
  ExpectScreen({{{5, 5}, {0.75f, 0.75f, 0.75f}}, {{25, 5}, {0.75f, 0.75f, 0.75f}}});
}

TEST_F(Rendering, APictureStaysUprightThroughUploadDrawingAndReadingBack) {
  const TexturePtr uploaded = Texture::Create(Quarters());
  const RenderTexturePtr copy = RenderTexture::Create(64, 64);
  copy->Draw(uploaded, copy->bounds());
  EXPECT_TRUE(uploaded->ReadBack() == Quarters());
  EXPECT_TRUE(copy->ReadBack() == Quarters());

  // The last argument is the part of the source to take, with v counted upwards: 0.6 to 1 at the
  // left lies wholly in the blue quarter. The upload that follows covers 56 to 64 both ways, the
  // top right corner.
  copy->Draw(uploaded, {{0, 0}, {8, 8}}, Material(), {{0, 0.6f}, {0.4f, 1}});
  copy->Upload(Solid({8, 8}, kRed), 56, 56);
  Box({{0, 0}, {64, 64}}).Add<RawImage>(copy);
  ExpectScreen({{{4, 4}, kBlue}, {{12, 12}, kRed}, {{60, 4}, kGreen}, {{60, 60}, kRed}});
}

TEST_F(Rendering, TranslucentEdgesDoNotDarkenInAClearTarget) {
  const Bitmap edge = Painted({2, 1}, [](Vec2 p) { return p.x < 1 ? kRed : kClear; });
  const RenderTexturePtr target = RenderTexture::Create(100, 10);
  target->Draw(Texture::Create(edge), target->bounds());

  const Color middle = PixelAt(target->ReadBack(), {50, 5});
  // The clear half is black with an alpha of 0. Blending plain colours would give a dark red here;
  // weighting them by alpha keeps the red pure.
  EXPECT_TRUE(LooksLike(middle, kRed));
  EXPECT_NEAR(middle.a, 0.5f, 0.03f);
  Box({{0, 0}, {100, 10}}).Add<RawImage>(target);
  // The two source pixels have their centres at x = 25 and 75. The centre of pixel 50 lies at
  // 50.5, 0.51 of the way to the clear one, so 0.51 of the white shows through.
  ExpectScreen({{{50, 5}, {1, 0.51f, 0.51f}}});
}

TEST_F(Rendering, DataAndOneChannelTexturesKeepTheirValues) {
  // The alpha of 0 matters: a format that weights colours by alpha would lose the other three
  // values.
  const Bitmap data = Solid({3, 3}, Color::FromBytes(10, 201, 77, 0));
  EXPECT_TRUE(Texture::Create(data, {.format = TextureFormat::Rgba8Data})->ReadBack() == data);

  const TextureOptions oneChannel{.format = TextureFormat::R8};
  const RenderTexturePtr target = RenderTexture::Create(3, 3, oneChannel);
  target->Draw(Texture::Create(data, oneChannel), target->bounds());
  // Only the red value of 10 is stored, and it reads back as an opaque grey.
  EXPECT_TRUE(target->ReadBack() == Solid({3, 3}, Color::FromBytes(10, 10, 10)));
}

TEST_F(Rendering, AnInactiveSubtreeAndAnIndexedMeshDrawIntoATexture) {
  Node& scene = Box({{0, 0}, {10, 10}});
  scene.SetActive(false);
  Box({{0, 5}, {5, 10}}, scene).Add<Image>(Sprite{}, kBlue);
  const RenderTexturePtr target = RenderTexture::Create(100, 100);
  target->Clear(kGreen);
  // The scene's 10 units fill the target's 100 pixels, so the image at (0, 5) to (5, 10) lands on
  // (0, 50) to (50, 100).
  target->DrawNode(scene, scene.rect());

  const MeshPtr mesh = QuadMesh({{0, 0}, {1, 1}}, kRed);
  mesh->SetIndices(std::array<std::uint32_t, 3>{0, 1, 4});
  // Puts the unit quad at (50, 0) to (100, 50). The indices pick one triangle, which covers (0.1,
  // 0.1) of the quad but not (0.9, 0.9).
  target->DrawMesh(*mesh, Material(), Affine::Compose({50, 0}, 0, {50, 50}));
  ExpectPixels(target->ReadBack(),
               {{{25, 75}, kBlue}, {{25, 25}, kGreen}, {{55, 5}, kRed}, {{95, 45}, kGreen}});
}

TEST_F(Rendering, ACopyOfAMaterialTakesItsOwnTextureAndBlending) {
  const Material original(BlendMode::Multiply);
  Material copy = original;
  copy.SetBlend(BlendMode::Replace);
  copy.SetTexture("_MainTex", Texture::Create(Solid({1, 1}, kClear)));

  const RenderTexturePtr target = RenderTexture::Create(2, 1);
  target->Clear({1, 1, 0});
  target->Draw(nullptr, {{0, 0}, {1, 1}}, original, kWholeUv, {0, 1, 1});
  target->Draw(nullptr, {{1, 0}, {2, 1}}, copy);
  // (1, 1, 0) times (0, 1, 1) is green. Had the change to the copy reached the original, the
  // result would be (0, 1, 1).
  EXPECT_EQ(PixelAt(target->ReadBack(), {0, 0}), kGreen);
  EXPECT_EQ(PixelAt(target->ReadBack(), {1, 0}), kClear);
}

TEST_F(Rendering, EveryShaderThatShipsCompiles) {
  int compiled = 0;
  for (const std::filesystem::path file : Assets::List("shaders")) {
    if (file.extension() != ".frag") continue;
    EXPECT_NO_THROW(Shader::Find(file.stem().string()));
    ++compiled;
  }
  // Without this, an empty list of shaders would pass.
  EXPECT_GT(compiled, 0);
}

TEST_F(Rendering, WhatDoesNotFitIsRefused) {
  EXPECT_THROW(Texture::Create(0, 4), std::invalid_argument);
  EXPECT_THROW(Texture::Create(Texture::MaxSide() + 1, 4), std::invalid_argument);
  // 2 pixels from x = 3 would end at 5 in a texture 4 wide.
  EXPECT_THROW(Texture::Create(4, 4)->Upload(Bitmap(2, 2), 3, 0), std::invalid_argument);
  EXPECT_THROW(Shader::Find("ui", "not a shader"), std::runtime_error);

  Mesh mesh(Vertex::kLayout, 3);
  // The second argument is the first vertex to write: 2 + 2 is more than the 3 there are.
  EXPECT_THROW(mesh.SetVertices(std::vector<Vertex>(2), 2), std::invalid_argument);
  EXPECT_THROW(mesh.SetVertices(std::vector<Vec2>(3)), std::invalid_argument);
  EXPECT_THROW(mesh.SetIndices(std::array<std::uint32_t, 3>{0, 1, 3}), std::invalid_argument);
}

TEST_F(Rendering, AHandleFromAnEarlierRunCanBeDroppedOnAnyThread) {
  TexturePtr old = Texture::Create(Solid({1, 1}, kBlue));
  StopEngine();
  StartEngine();
  OpenWindow({kSide, kSide});
  // The driver gives this one the number that the old one had.
  Box({{0, 0}, {10, 10}}).Add<RawImage>(Texture::Create(Solid({1, 1}, kRed)));
  // Dropping the old handle must not free the new texture of the same number, or the red image
  // would be lost.
  std::thread([&old] { old.reset(); }).join();
  ExpectScreen({{{5, 5}, kRed}});
}

TEST_F(Rendering, SpritesOfASheetKeepTheirPicturesAndDoNotBleedWhenTiny) {
  const std::vector<SpriteSource> sources{
      {"red", Solid({61, 70}, kRed)}, {"quarters", Quarters()}, {"green", Solid({50, 33}, kGreen)}};
  const SpriteSheet sheet(sources, {.side = 512});
  EXPECT_EQ(sheet.texture()->size(), Vec2(512));
  // The size is half of the picture's 64 pixels.
  EXPECT_EQ(sheet.Get("quarters").size, Vec2(32));
  EXPECT_THROW(sheet.Get("blue"), std::out_of_range);
  // The pictures hold 4270 + 4096 + 1650 = 10016 pixels, more than the 9216 of a sheet of 96 by
  // 96.
  EXPECT_THROW(SpriteSheet(sources, {.side = 96}), std::length_error);

  Box({{0, 0}, {64, 64}}).Add<Image>(sheet.Get("quarters"));
  // 50 by 33 pixels shrink to 6 by 6, where neighbours on the sheet could easily mix into the
  // edges.
  Box({{100, 0}, {106, 6}}).Add<Image>(sheet.Get("green"));
  ExpectScreen({{{0, 0}, kRed},
                {{63, 0}, kGreen},
                {{0, 63}, kBlue},
                {{63, 63}, kBlack},
                {{100, 0}, kGreen},
                {{105, 5}, kGreen}});
}

}  // namespace
}  // namespace tessaly::test
