/*
 * Draws small designed pictures and judges the rendering by pixels read back from the screen or
 * from saved images. A test calls `Design` to make the records, the model and the stencil file,
 * may then change `sources`, and calls `Show` to load the textures and build the region mesh
 * before it fills, highlights or zooms. Places in the picture are fractions counted from the
 * bottom left, while images are painted from the top row down. The last tests turn to the loaders
 * and to loads that are overtaken, disposed of or failing.
 */
#include <gmock/gmock.h>

#include "engine/loop/driver.h"
#include "engine/scene/canvas_group.h"
#include "frame/boot/bootstrap.h"
#include "frame/framework.h"
#include "gameplay/model/color_sampler.h"
#include "gameplay/rendering/game_view_texture_manager.h"
#include "gameplay/rendering/picture_area_layout.h"
#include "gameplay/rendering/picture_outline_renderer.h"
#include "images/loading/resource_service.h"
#include "platform/codecs/image_codecs.h"
#include "tests/platform/support/one_page_pdf.h"
#include "tests/platform/support/platform_test.h"

namespace tessaly::gameplay {
namespace {

using Manager = GameViewTextureManager;
using test::LooksLike;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr Color kWhite;
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kPatternGrey = Color::FromBytes(200, 200, 200);
constexpr Color kInk = Color::FromRgb(0x2B2730);

/// `colorAt` takes a column, and a row from the top.
Bitmap Paint(Int2 size, const auto& colorAt) {
  Bitmap bitmap(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Color color = colorAt(x, y) * 255;
      const int bytes[] = {RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b),
                           RoundToInt(color.a)};
      std::ranges::copy(bytes, bitmap.At(x, y));
    }
  }
  return bitmap;
}

/// A picture of square cells, numbered from 1 at the top left, row by row. The odd ones are red and
/// the even ones blue. It is shown 600 pixels wide.
class PictureRendering : public test::PlatformTest {
 protected:
  static constexpr float kShownWidth = 600;

  PictureRendering() {
    OpenWindow();
    Bootstrap::CreateFramework();
    Framework::ServiceContainer().StartService<images::ResourceService>();
  }

  void TearDown() override {
    // The textures go first, since members would otherwise be destroyed only after the platform
    // has been torn down.
    textures.reset();
    PlatformTest::TearDown();
  }

  /// The font sizes are 10, 20 and 40, in turn.
  void Design(Int2 cells, int side) {
    const Int2 size = cells * side;
    specific = {.aspectRatio = static_cast<float>(cells.y) / static_cast<float>(cells.x),
                .stencilTextureSize = size,
                .thumbnailSaveSize = Vec2(size) / 2.0f};
    content::PicturePlayRecord::RegionConfigs regions;
    content::PicturePlayRecord::GroupConfigs groups = {GroupConfig{1, "#ff0000"},
                                                       GroupConfig{2, "#0000ff"}};
    for (int i = 0; i < cells.x * cells.y; ++i) {
      const Int2 corner = Int2(i % cells.x, i / cells.x) * side;
      const Vec2 center(corner + side / 2);
      // The centre counts rows from the top, but the last two numbers count from the bottom, the
      // larger one first: with 3 by 3 cells of 100, region 1 has its centre at (50, 50) and the
      // rows 299 and 200.
      regions.push_back(RegionConfig{i + 1, static_cast<float>(10 << i % 3), center.x, center.y,
                                     corner.x, corner.x + side - 1, size.y - 1 - corner.y,
                                     size.y - side - corner.y});
      groups[i % 2]->regionIndices.push_back(i + 1);
    }
    model = PlayModel(regions, groups);
    // Integer division finds the cell of a pixel, so its key equals the number given above. The
    // file must come back exactly as written, since a channel off by one would name another region
    // or none.
    sources.stencilFileAddress = Write("stencil", Paint(size, [&](int x, int y) {
                                         return Stencil::ColorOf(y / side * cells.x + x / side + 1);
                                       }));
  }

  std::string Write(const std::string& name, const Bitmap& image) {
    platform::WriteFileAtomically(temp / name, platform::EncodeWebP(image));
    return temp / name;
  }

  // The task is handed back unawaited so that a test can start a second build before waiting for
  // the first. It reads the textures and the stencil pixels, so the manager's load must have
  // completed.
  Task<> InitRegions() {
    const auto pattern = Texture::Create(Paint({4, 4}, [](int, int) { return kPatternGrey; }));
    return renderer.Init(
        model.regions, specific, shownSize(),
        {textures->GetTexture(Manager::kStencil), textures->GetTexture(Manager::kFilled), pattern},
        textures->GetData(Manager::kStencil), sources.isV2Zip);
  }

  void Show() {
    area.imageRenderer.SetSize(shownSize());
    area.scrollViewController.Init(0.9f, 20, {0, 0});
    textures = std::make_unique<Manager>();
    Await(textures->Init(specific, sources));
    Await(InitRegions());
  }

  void ShowOutline(const std::string& file) {
    Await(area.gameViewOutlineRenderer.Init(content::Url(file), specific, sources.isV2Zip));
  }

  /// A line of 8 pixels across the top half, leaning slightly.
  std::string WriteOutline(Color paper) {
    return Write("outline", Paint({2048, 2048}, [paper](float x, float y) {
                   // The line's middle is at row 512 in column 1024 and drops one row every 8
                   // columns. It is black up to 3.5 rows from the middle and reaches the paper
                   // colour at 4.5, which makes it 8 rows wide at half strength.
                   return Lerp(paper, Color{0, 0, 0},
                               Clamp01(4.5f - std::abs(y - 512 - (x - 1024) / 8)));
                 }));
  }

  Vec2 shownSize() const { return {kShownWidth, kShownWidth * specific.aspectRatio}; }
  Region& region(int index) { return model.regions.at(index); }
  Vec2 CenterOf(int index) { return region(index).NormalizedCenter(specific.stencilTextureSize); }

  Bitmap Look() {
    RunFrames();
    return Driver::Screenshot();
  }
  Color At(const Bitmap& screen, Vec2 inPicture) {
    return test::PixelAt(screen, area.imageRenderer.worldRect().At(inPicture));
  }
  Color Seen(Vec2 inPicture) { return At(Look(), inPicture); }

  /// Those that have dark pixels around their centres.
  std::vector<int> NumberedRegions() {
    const Bitmap screen = Look();
    std::vector<int> numbered;
    for (const auto& [index, region] : model.regions) {
      float darkest = 1;
      // Many points across a tenth of the picture's width, since a single one could miss a thin
      // digit. This needs blank paper: red and blue fills have no green and would pass for
      // numbers.
      for (float dx = -0.05f; dx < 0.05f; dx += 0.001f) {
        darkest = std::min(darkest, At(screen, CenterOf(index) + Vec2(dx, 0)).g);
      }
      if (darkest < 0.5f) numbered.push_back(index);
    }
    return numbered;
  }

  PictureAreaLayout area = BuildPictureArea(root());
  PictureRegionRenderer& renderer = area.pictureRegionRenderer;
  content::RenderSpecification specific;
  PlayModel model;
  Manager::Sources sources;
  std::unique_ptr<Manager> textures;
};

TEST_F(PictureRendering, ARegionShowsItsOwnPixelsOnlyInBothPackageVersions) {
  for (const bool isV2Zip : {true, false}) {
    Design({2, 4}, 600);
    sources.isV2Zip = isV2Zip;
    Show();
    renderer.FillArea(region(1), false);
    renderer.HighlightArea(region(1), true);
    renderer.HighlightArea(region(3), true);
    renderer.FillArea(region(8), false);

    const Bitmap screen = Look();
    EXPECT_TRUE(LooksLike(At(screen, {0.498f, 0.999f}), kRed));
    EXPECT_TRUE(LooksLike(At(screen, {0.502f, 0.999f}), kWhite));
    EXPECT_TRUE(LooksLike(At(screen, CenterOf(3)), kPatternGrey));
    EXPECT_TRUE(LooksLike(At(screen, {0.998f, 0.001f}), kBlue));

    renderer.ResetFillArea();
    EXPECT_TRUE(LooksLike(Seen(CenterOf(1)), kWhite));
    EXPECT_TRUE(LooksLike(Seen(CenterOf(3)), kWhite));
  }
}

TEST_F(PictureRendering, ThePaperIsWhiteUnderBlankRegionsAndFadesWithTheFills) {
  Node& backdrop = root().AddChild("Backdrop");
  backdrop.Stretch();
  backdrop.SetSiblingIndex(0);
  backdrop.Add<RawImage>().SetColor(kBlue);
  Design({2, 1}, 600);
  Show();
  renderer.FillArea(region(1), false);

  Bitmap screen = Look();
  EXPECT_TRUE(LooksLike(At(screen, CenterOf(1)), kRed));
  EXPECT_TRUE(LooksLike(At(screen, CenterOf(2)), kWhite));

  area.content.Add<CanvasGroup>(0.5f);
  screen = Look();
  // Red at half strength directly over blue. If the faded white sheet also lay under the fill, the
  // result would be (0.75, 0.25, 0.5).
  EXPECT_TRUE(LooksLike(At(screen, CenterOf(1)), {0.5f, 0, 0.5f}));
  EXPECT_TRUE(LooksLike(At(screen, CenterOf(2)), {0.5f, 0.5f, 1}));

  // Without a picture the sheet is plain paper again.
  renderer.Clear();
  EXPECT_TRUE(LooksLike(Seen(CenterOf(1)), {0.5f, 0.5f, 1}));
}

TEST_F(PictureRendering, AllOfMoreRegionsThanSixteenBitIndicesReachAreDrawn) {
  // These 22,500 regions with four corners apiece make 90,000 points, more than the 65,536 that a
  // 16-bit index can tell apart. Each cell is shown 4 pixels wide.
  Design({150, 150}, 4);
  sources.isV2Zip = false;
  Show();
  renderer.AllFillImmediately();
  const Bitmap screen = Look();
  EXPECT_EQ(std::ranges::count_if(model.regions,
                                  [&](const auto& entry) {
                                    return At(screen, CenterOf(entry.first)) !=
                                           entry.second.plan->color;
                                  }),
            0);
}

TEST_F(PictureRendering, ASplatterSpreadsFromTheTouchOverTheHighlight) {
  Design({1, 1}, 600);
  Show();
  renderer.HighlightArea(region(1), true);
  renderer.FillArea(region(1), true, {60, 60});

  EXPECT_LT(Seen({0.1f, 0.1f}).g, kPatternGrey.g);
  RunSeconds(0.24f);
  const Bitmap spreading = Look();
  EXPECT_TRUE(LooksLike(At(spreading, {0.1f, 0.1f}), kRed));
  EXPECT_TRUE(LooksLike(At(spreading, {0.9f, 0.9f}), kPatternGrey));

  // The screenshots here are taken without running a frame, because a frame would move the
  // splatter on. Turning the animation off shows the finished fill at once; turning it on again
  // must bring back exactly the earlier picture.
  renderer.DisableAnimation();
  EXPECT_TRUE(LooksLike(At(Driver::Screenshot(), {0.9f, 0.9f}), kRed));
  renderer.EnableAnimation();
  EXPECT_EQ(Driver::Screenshot(), spreading);

  RunSeconds(0.3f);
  EXPECT_TRUE(LooksLike(Seen({0.99f, 0.99f}), kRed));
}

TEST_F(PictureRendering, ABuildThatIsOvertakenOrFaultyFailsItsInit) {
  Design({2, 2}, 10);
  sources.isV2Zip = false;
  Show();

  const Task<> overtaken = InitRegions();
  const Task<> newer = InitRegions();
  EXPECT_THROW(Await(overtaken), GameViewAreaRendererException);
  Await(newer);
  EXPECT_TRUE(log.Contains("AreaRenderer Load Stopped"));

  // The stencil keeps the pixels of region 4, which the model no longer has. The model is then
  // emptied before the build is awaited, so the build cannot count on the caller's map staying as
  // it was.
  model.regions.erase(4);
  const Task<> faulty = InitRegions();
  model = {};
  EXPECT_THROW(Await(faulty), GameViewAreaRendererException);
  EXPECT_TRUE(log.Contains("AreaRenderer Load Failed Due To Error: "));
  EXPECT_EQ(renderer.mesh(), nullptr);
}

TEST_F(PictureRendering, ATouchFindsTheNearestRegionThatPassesTheSwitchesWithinItsReach) {
  Design({3, 3}, 100);
  Show();
  ColorSampler sampler(renderer);
  const auto sample = [&](Vec2 pixel, float zoom, int group) {
    const Region* found = sampler.SampleAtPositionWithZoomScale(
        (pixel + 0.5f) / 300.0f, zoom, model.regions, model.groups[group - 1].get());
    return found ? found->data.index : 0;
  };

  EXPECT_EQ(sample({150, 150}, 20, 1), 5);
  // Region 4 ends at column 99. At zoom 10, column 104 is 5 pixels away and within reach, but 105
  // is 6 away and is not.
  EXPECT_EQ(sample({104, 150}, 10, 2), 4);
  EXPECT_EQ(sample({105, 150}, 10, 2), 0);
  // Regions 4 and 8 are both 50 pixels away, and 2 and 6 are 51, so the tie has to be settled by
  // direction.
  EXPECT_EQ(sample({149, 149}, 1, 2), 8) << "the lower row comes before the left column";
  // With the half pixel added, the height is exactly 1, which must still count as the top row and
  // not as outside.
  EXPECT_EQ(sample({150, 299.5f}, 20, 2), 2) << "the very top edge";

  region(5).SetFilled(true);
  // Region 7, unfilled and of the right group, is just 2 columns and 2 rows away.
  EXPECT_EQ(sample({101, 101}, 25, 1), 0) << "the diagonals are left out";
  sampler.onlyInCurrentGroup = false;
  EXPECT_EQ(sample({198, 150}, 20, 1), 6);
  sampler.ignoreFilled = false;
  EXPECT_EQ(sample({198, 150}, 20, 1), 5);
}

TEST_F(PictureRendering, NumbersAppearLargestFirstAndGoWhenTheirRegionsAreFilled) {
  Design({3, 2}, 150);
  Show();
  SingleMeshNumberRenderer& numbers = area.numberRenderer;
  region(6).SetFilled(true);
  numbers.GenerateNumbers(model.regions, specific.stencilTextureSize, shownSize());

  const std::pair<float, std::vector<int>> levels[] = {
      {0.1f, {}}, {0.15f, {3}}, {0.45f, {3}}, {0.5f, {2, 3, 5}}, {1, {1, 2, 3, 4, 5}}};
  for (const auto& [level, expected] : levels) {
    numbers.UpdateNumberAlpha(level);
    EXPECT_EQ(NumberedRegions(), expected) << level;
  }

  region(2).SetFilled(true);
  EXPECT_THAT(NumberedRegions(), testing::ElementsAre(1, 3, 4, 5));
  // The content leaves the screen for a while; the numbers have to return with it, except those of
  // filled regions.
  area.content.SetAnchoredX(5000);
  RunFrames();
  area.scrollViewController.Reset(true, 1);
  EXPECT_THAT(NumberedRegions(), testing::ElementsAre(1, 3, 4, 5));

  EXPECT_FLOAT_EQ(numbers.GetNormalizedLevel(10), 1);
  // Of the sizes 40, 20 and 10, the largest is the first of three steps, hence 1/3; a size that no
  // region has gives 0.
  EXPECT_FLOAT_EQ(numbers.GetNormalizedLevel(40), 1.0f / 3);
  EXPECT_EQ(numbers.GetNormalizedLevel(11), 0);

  numbers.Reset();
  region(1).SetFilled(true);
  EXPECT_THAT(NumberedRegions(), testing::IsEmpty());
}

TEST(NumberSize, ShrinksWithEachDigitWithinItsLimits) {
  // One digit doubles the size and a second takes off a fifth. Size 100 would give 200 but stops
  // at 150, and 0 is raised to 2.
  EXPECT_EQ(SingleMeshNumberRenderer::TranslateFontSize(20, 1), 40);
  EXPECT_EQ(SingleMeshNumberRenderer::TranslateFontSize(20, 2), 32);
  EXPECT_EQ(SingleMeshNumberRenderer::TranslateFontSize(100, 1), 150);
  EXPECT_EQ(SingleMeshNumberRenderer::TranslateFontSize(0, 3), 2);
}

TEST_F(PictureRendering, AtFullZoomALinesEdgeIsSharpAndStraight) {
  Design({1, 1}, 16);
  Show();
  ShowOutline(WriteOutline(kWhite));
  area.scrollViewController.Reset({0.5f, 0.75f}, 20);
  area.gameViewOutlineRenderer.UpdateSmoothState(20);
  RunSeconds(2);

  const Bitmap screen = Look();
  std::vector<float> edges;
  for (int x = 325; x < 425; ++x) {
    float paperAbove = 0;
    int blurred = 0;
    for (int y = 550; y < 655; ++y) {
      // This is 0 on ink and 1 on white, so the sum over a column gives the height of the line's
      // upper edge to a fraction of a pixel. The edge drops one pixel every 8 columns; with x / 8
      // taken off, a straight edge gives nearly the same value in every column, and stair steps
      // show as spread.
      const float paper = InverseLerp(kInk.g, 1, screen.At(x, y)[1] / 255.0f);
      paperAbove += paper;
      blurred += paper > 0.1f && paper < 0.9f;
    }
    // At zoom 20 one pixel of the outline covers 12000 / 2048, nearly 6, screen pixels, so plain
    // smooth enlargement would blur the edge over more than 2.
    EXPECT_LE(blurred, 2);
    edges.push_back(paperAbove - static_cast<float>(x) / 8);
  }
  EXPECT_LT(std::ranges::max(edges) - std::ranges::min(edges), 0.5f);
}

TEST_F(PictureRendering, SavedImagesAreUprightOnWhiteWithLinesAndWithoutHighlights) {
  Design({2, 2}, 512);
  const Color orange = Color::FromBytes(255, 128, 0);
  // With a file for the fills, colours come from it and not from the groups, so region 1 turns
  // orange although its group is red.
  sources.filledFileAddress =
      Write("filled", Paint({1024, 1024}, [&](int, int y) { return y < 512 ? orange : kBlue; }));
  Show();
  ShowOutline(WriteOutline({0, 0, 0, 0}));
  GameplaySaver& saver = area.gameplaySaver;
  saver.Init(specific, shownSize(), textures->GetTexture(Manager::kStencil),
             textures->GetTexture(Manager::kFilled),
             area.gameViewOutlineRenderer.outlineTextureForSave(), renderer.mesh());
  renderer.FillArea(region(1), true);
  renderer.HighlightArea(region(3), true);
  // The fill has only just begun to spread; this makes the saved images show it whole.
  renderer.DisableAnimation();

  const auto result = RenderTexture::Create(1024, 1024);
  saver.SaveToTexture(*result, true);
  // The thumbnail has its lines in ink. The other image, saved with `true`, has them in a darker
  // shade of the fill: (1, 0.5, 0) squared and times 0.6 is about (0.6, 0.15, 0).
  const std::pair<Bitmap, Color> images[] = {{saver.GetThumbnailTexture(false)->ReadBack(), kInk},
                                             {result->ReadBack(), orange * orange * 0.6f}};
  for (const auto& [image, line] : images) {
    const auto at = [&](Vec2 place) { return test::PixelAt(image, place * float(image.width)); };
    EXPECT_TRUE(LooksLike(at({0.1f, 0.9f}), orange));
    EXPECT_TRUE(LooksLike(at({0.9f, 0.9f}), kWhite));
    EXPECT_EQ(at({0.1f, 0.1f}), kWhite);
    EXPECT_TRUE(LooksLike(at({0.5f, 0.75f}), line, 0.2f));
  }
  EXPECT_EQ(images[0].first.width, 512);
}

TEST_F(PictureRendering, APdfOutlineIsShownUprightInPlayAndInTheReplay) {
  Design({1, 2}, 16);
  sources.isV2Zip = false;
  sources.outlineFileAddress = temp / "outline";
  // PDF counts upwards from the bottom: the bar covers x 0 to 50 and y 180 to 190 on a page of 100
  // by 200, which is the left half between 0.9 and 0.95. The point at 0.075 is where it would be
  // if upside down.
  platform::WriteFileAtomically(*sources.outlineFileAddress,
                                test::OnePagePdf(100, 200, "0 180 50 10 re f"));
  Show();
  const auto expectBarAtTopLeft = [this] {
    const Bitmap screen = Look();
    EXPECT_TRUE(LooksLike(At(screen, {0.25f, 0.925f}), kInk));
    EXPECT_TRUE(LooksLike(At(screen, {0.75f, 0.925f}), kWhite));
    EXPECT_TRUE(LooksLike(At(screen, {0.25f, 0.075f}), kWhite));
  };

  ShowOutline(*sources.outlineFileAddress);
  expectBarAtTopLeft();

  // The first renderer's bar must be gone, or it could pass for the replay's.
  area.gameViewOutlineRenderer.Dispose();
  EXPECT_TRUE(LooksLike(Seen({0.25f, 0.925f}), kWhite));
  Node& replay = area.imageRenderer.AddChild("Replay");
  replay.Stretch();
  replay.Add<PictureOutlineRenderer>().Init(textures->GetTexture(Manager::kOutline), nullptr);
  expectBarAtTopLeft();
}

TEST_F(PictureRendering, AnOutlineThatIsDisposedOfWhileItLoadsNeverShows) {
  Design({1, 1}, 16);
  GameViewTiledOutlineRenderer& outline = area.gameViewOutlineRenderer;
  outline.Init(content::Url(*sources.stencilFileAddress), specific, true).Detach();
  // The detached load may still finish, so the test waits until everything is idle before it
  // looks.
  outline.Dispose();
  RunUntilIdle();
  RunSeconds(0.1f);
  EXPECT_EQ(outline.texture(), nullptr);
}

TEST_F(PictureRendering, OnlyTheNewestTextureLoadCompletes) {
  Design({1, 1}, 16);
  Manager older, newer;
  // The rule holds across managers: starting the second load stops the first, although they are
  // different objects.
  const Task<> olderLoad = older.Init(specific, sources);
  const Task<> newerLoad = newer.Init(specific, sources);
  EXPECT_THAT([&] { Await(olderLoad); }, ThrowsMessage<GameViewTextureManagerException>(
                                             HasSubstr("Init progress was stopped")));
  Await(newerLoad);
  EXPECT_EQ(older.GetTexture(Manager::kStencil), nullptr);
  EXPECT_NE(newer.GetTexture(Manager::kStencil), nullptr);
  // A manager that has loaded does not load again, so even empty sources complete at once.
  EXPECT_TRUE(newer.Init(specific, {}).done());

  newer.Dispose();
  EXPECT_EQ(newer.GetData(Manager::kStencil), nullptr);
  EXPECT_THAT([&] { Await(newer.Init(specific, sources)); },
              ThrowsMessage<GameViewTextureManagerException>(HasSubstr("corrupted instance")));
}

TEST_F(PictureRendering, ATextureLoadThatFailsOrIsAbandonedDoesNotHoldUpTheNext) {
  Design({1, 1}, 16);
  Manager failing;
  Manager::Sources broken = sources;
  broken.filledFileAddress = temp / "missing";
  EXPECT_THAT([&] { Await(failing.Init(specific, broken)); },
              ThrowsMessage<GameViewTextureManagerException>(HasSubstr("Failed to load WebP")));
  // The stencil file itself is there, but a load that fails keeps nothing.
  EXPECT_EQ(failing.GetTexture(Manager::kStencil), nullptr);

  // The manager is destroyed at the end of this statement, right after its load was detached; the
  // load in `Show` must complete all the same.
  Manager().Init(specific, sources).Detach();
  Show();
}

}  // namespace
}  // namespace tessaly::gameplay
