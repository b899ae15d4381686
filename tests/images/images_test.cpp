/*
 * Follows an image from its file or the sample server through decoding, resizing, saving, the
 * texture cache and the thumbnail atlas. Each fixture builds on `ImageFilesTest`, which opens the
 * window and writes small two-coloured images, so that a single pixel tells which half of which
 * image is shown. Loads, saves and releases finish later than the call that starts them, so tests
 * await a task or run a few frames before they look. Weak pointers watch for textures being freed
 * without keeping them alive.
 */
#include "tests/images/support/images_test.h"

#include <atomic>
#include <filesystem>

#include <gmock/gmock.h>

#include "content/pictures/picture_resource_path_helper.h"
#include "engine/render/render_texture.h"
#include "frame/exceptions.h"
#include "frame/services/file_service.h"
#include "images/loading/save_render_texture.h"
#include "platform/codecs/image_codecs.h"
#include "platform/formats/nrbf.h"
#include "tests/platform/support/failing_write.h"
#include "tests/platform/support/one_page_pdf.h"

namespace tessaly::test {
namespace {

using content::LocalUrl;
using content::RemoteUrl;
using content::Url;
using images::ResourceService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite{};

/// One colour in the upper half and another in the lower.
Bitmap Halves(Color top, Color bottom, int side = 32) {
  // Row 0 is the top of the image. With an odd side the lower half gets the extra row: 33 gives 16
  // rows above and 17 below.
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    const Color color = (y < side / 2 ? top : bottom) * 255;
    for (int x = 0; x < side; ++x) {
      std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, bitmap.At(x, y));
    }
  }
  return bitmap;
}

// Here y runs upwards: {0.5, 0.9} lies in the half that `Halves` calls `top`, {0.5, 0.1} in the
// other. The whole texture is read back for each call.
Color At(const TexturePtr& texture, Vec2 uv) {
  return PixelAt(texture->ReadBack(), uv * texture->size());
}

class ImageFilesTest : public ImagesTest {
 protected:
  ImageFilesTest() { OpenScreen(); }

  std::string Write(const std::string& name, platform::ByteView content) {
    platform::WriteFileAtomically(temp / name, content);
    return temp / name;
  }
  LocalUrl Png(const std::string& name, const Bitmap& image) {
    return LocalUrl(Write(name, platform::EncodePng(image)));
  }
  // The file name is fixed, so a second call in the same test replaces the first image.
  Url WebP(const Bitmap& image) { return Url(Write("webp", platform::EncodeWebP(image))); }

  // Taking the handler by value keeps a temporary one alive during the wait, where dropping it
  // would give up the load. A finished task does not mean success, so callers still check for a
  // texture or for `ready`.
  template <class Handler>
  Handler Loaded(Handler handler) {
    Await(handler->loadTask());
    return handler;
  }
};

using ResourceServiceTest = ImageFilesTest;

// A square of 32 becomes 65 by 48, so both sides change by different factors and one of them ends
// up odd.
TEST_F(ResourceServiceTest, AWebPIsStretchedToTheSizeAskedAndStaysUpright) {
  const Url url = WebP(Halves(kRed, kBlue));
  for (const bool half : {false, true}) {
    const TexturePtr texture =
        Await(resources().RawLoad(url, ResourceService::WEBP{65, 48, half, 3}));
    EXPECT_EQ(texture->size(), Vec2(65, 48));
    EXPECT_EQ(texture->options().mipCount, 3);
    EXPECT_EQ(texture->options().format == TextureFormat::Rgb565, half);
    EXPECT_TRUE(LooksLike(At(texture, {0.5f, 0.9f}), kRed));
    EXPECT_TRUE(LooksLike(At(texture, {0.5f, 0.1f}), kBlue));
  }
}

TEST_F(ResourceServiceTest, PixelDataIsExactAndMustHaveTheSizeAsked) {
  // The channel values are compared byte for byte, small ones such as 1 and 7 included. A size
  // that differs from the file's is an error and leads to no scaling.
  const Bitmap stencil = Halves(Color::FromBytes(0, 1, 7), Color::FromBytes(0, 200, 255));
  const Url url = WebP(stencil);
  EXPECT_EQ(Await(resources().RawLoadData(url, {32, 32})), stencil);
  EXPECT_THROW(Await(resources().RawLoadData(url, {16, 16})), platform::FormatError);
}

TEST_F(ResourceServiceTest, APdfIsPutTogetherFromTilesAndAFailedOneBlocksNoOther) {
  // On a page of 100 by 100, counted from the bottom left, red covers 0 to 20 and blue 80 to 100
  // both ways. The probe at {0.1, 0.1} is the middle of the red square, while {0.9, 0.7} lies just
  // below the blue one, where nothing is painted and alpha stays 0.
  const std::string drawing = "1 0 0 rg 0 0 20 20 re f 0 0 1 rg 80 80 20 20 re f";
  const std::string pdf = OnePagePdf(100, 100, drawing);
  const ResourceService::PDF size{.width = 700, .height = 1100};

  // Both loads are under way before either is awaited, with the bad one first, so a failure that
  // held up the queue would keep the good page from arriving.
  const auto bad = resources().RawLoad(Url(Write("bad", platform::AsBytes("no"))), size);
  const auto good = resources().RawLoad(Url(Write("good", platform::AsBytes(pdf))), size);

  EXPECT_THAT([&] { Await(bad); }, ThrowsMessage<ResourceLoadException>(HasSubstr("bad] [PDF] [")));
  EXPECT_TRUE(log.Contains("Failed to call java init method !"));
  const TexturePtr page = Await(good);
  EXPECT_TRUE(LooksLike(At(page, {0.1f, 0.1f}), kRed));
  EXPECT_TRUE(LooksLike(At(page, {0.99f, 0.99f}), kBlue));
  EXPECT_EQ(At(page, {0.9f, 0.7f}).a, 0);
}

TEST_F(ResourceServiceTest, APngOutlivesItsRequestAndMissingFilesAreErrors) {
  const LocalUrl url = Png("saved", Halves(kRed, kBlue));
  for (const bool mips : {false, true}) {
    const auto texture = Await(resources().RawLoad(url, ResourceService::PNG{true, mips}));
    // The request is over by now. These frames give anything it still owned the time to go, and
    // the texture must not go with it.
    RunFrames(2);
    // A side of 32 has the levels 32, 16, 8, 4, 2 and 1, which makes 6.
    EXPECT_EQ(texture->options().mipCount, mips ? 6 : 1);
    EXPECT_TRUE(LooksLike(At(texture, {0.5f, 0.9f}), kRed));
  }

  EXPECT_THAT(
      [&] { Await(resources().RawLoad(LocalUrl("/none"), ResourceService::PNG{})); },
      ThrowsMessage<ResourceLoadException>("Failed to load [file:///none] [PNG] [Texture]"));
  EXPECT_THAT([&] { Await(resources().RawLoad(Url("/none"), ResourceService::WEBP{8, 8})); },
              ThrowsMessage<std::runtime_error>("Failed to load WebP on java side !"));
}

TEST_F(ResourceServiceTest, ResizingKeepsTheInkOfLinesOnWhiteOrOnNothing) {
  // Each outline has its ink in the upper half: black on white, black on transparent, and a single
  // channel that already holds ink as 1. The result has ink as 1 in red for all three, so black on
  // white comes out inverted and the single channel does not.
  const TexturePtr outlines[] = {
      Texture::Create(Halves(kBlack, kWhite)),
      Texture::Create(Halves(kBlack, kBlack.WithAlpha(0))),
      Texture::Create(Halves(kWhite, kBlack), {.format = TextureFormat::R8}),
  };
  for (const TexturePtr& outline : outlines) {
    const TexturePtr ink = resources().ResizeTexture(outline, 16, 8);
    EXPECT_EQ(ink->size(), Vec2(16, 8));
    EXPECT_NEAR(At(ink, {0.5f, 0.9f}).r, 1, 0.01);
    EXPECT_NEAR(At(ink, {0.5f, 0.1f}).r, 0, 0.01);
  }
}

class SaveTest : public ImageFilesTest {
 protected:
  // The texture is cleared when the call is made, before the save starts. Calling again with the
  // same texture overwrites its content while an earlier save may still be pending.
  static Task<> Save(const RenderTexturePtr& texture, Color color, const std::string& file) {
    texture->Clear(color);
    return images::SaveRenderTexture(texture, file);
  }
  static Color Saved(const std::string& file) {
    return PixelAt(platform::DecodePng(platform::ReadExistingFile(file)), {1, 1});
  }
};

TEST_F(SaveTest, SavesKeepTheirOrderAndTheirMomentAlsoWhenTheGameQuits) {
  const std::string first = temp / "first", last = temp / "last";
  const auto texture = RenderTexture::Create(8, 4);
  // The large green image goes first to `last`, where the small blue one must still win although
  // it is quicker to write. Red and blue share one texture, so `first` is red only if the pixels
  // were taken at the time of the call. Nobody awaits these tasks; ending the run has to finish
  // them.
  Save(RenderTexture::Create(900, 900), kGreen, last).Detach();
  Save(texture, kRed, first).Detach();
  Save(texture, kBlue, last).Detach();
  RestartImages();

  EXPECT_TRUE(LooksLike(Saved(first), kRed));
  EXPECT_TRUE(LooksLike(Saved(last), kBlue));
}

TEST_F(SaveTest, AFailedSaveReachesItsCallerAndTheQueueGoesOn) {
  // The one failure is used up by the first of the three saves. They are queued before any is
  // awaited, so the last one has to get past both a failed write and a null texture.
  const FailingWrite fullDisk(1, "picture");
  const auto texture = RenderTexture::Create(8, 4);
  const Task<> failed = Save(texture, kRed, temp / "picture");
  const Task<> nothing = images::SaveRenderTexture(nullptr, temp / "picture");
  const Task<> next = Save(texture, kBlue, temp / "picture");

  EXPECT_THROW(Await(failed), std::runtime_error);
  EXPECT_THROW(Await(nothing), std::invalid_argument);
  Await(next);
  EXPECT_TRUE(LooksLike(Saved(temp / "picture"), kBlue));
}

class TextureCacheTest : public ImageFilesTest {
 protected:
  /// Has the server answer every path with a small image, but "/missing".
  TextureCacheTest() {
    const Bytes png = platform::EncodePng(Halves(kRed, kBlue));
    // The handler has its own share in the counter, which therefore stays valid even if a request
    // is answered after the fixture is gone. Requests for "/missing" are counted too, but keep the
    // answer the server gave.
    server->Intercept([downloads = downloads, png](const auto& request, sample::Answer& answer) {
      ++*downloads;
      if (request.path != "/missing") answer = {200, "image/png", {png.begin(), png.end()}};
    });
  }

  RemoteUrl Remote(std::string_view path) const {
    return RemoteUrl(server->address() + std::string(path));
  }
  static std::string CacheFile(const std::string& name) {
    return Framework::Service<FileService>().cacheRoot() + "/downloaded/" + name;
  }
  // A download is stored under the hash of its address, and the same number stands for it in the
  // registry.
  static std::string CacheFile(const Url& url) {
    return CacheFile(std::to_string(url.hashCode()) + ".png");
  }
  static std::vector<std::int32_t> Registered() {
    return platform::nrbf::ReadIntSet(platform::ReadExistingFile(CacheFile("registry.data")));
  }
  // The handle is dropped at the end of the first statement. Running until idle lets the cache
  // files be written, and two more frames let the texture go, so the next load cannot find it in
  // memory.
  bool Loads(const Url& url) {
    const bool loaded = Loaded(textures().LoadTexture(url))->texture() != nullptr;
    RunUntilIdle();
    RunFrames(2);
    return loaded;
  }
  void Restart() {
    RestartImages();
    OpenScreen();
  }

  const std::shared_ptr<std::atomic<int>> downloads = std::make_shared<std::atomic<int>>();
};

TEST_F(TextureCacheTest, HandlesShareOneLoadAndTheLastOneFreesTheTexture) {
  const auto first = textures().LoadTexture(Remote("/a"));
  auto second = Loaded(textures().LoadTexture(Remote("/a")));
  const std::weak_ptr<Texture> texture = first->texture();
  EXPECT_EQ(second->texture(), texture.lock());

  // Disposing twice must give back one share. If it counted twice, the texture would be taken from
  // `second` as well.
  first->Dispose();
  first->Dispose();
  RunFrames(2);
  EXPECT_FALSE(first->texture());
  ASSERT_TRUE(second->texture());

  // The last handle goes and a new one comes without a frame in between, so the release that was
  // due has to be called off.
  second.reset();
  second = textures().LoadTexture(Remote("/a"));
  RunFrames(2);
  EXPECT_FALSE(texture.expired()) << "It was taken again before its release";

  second.reset();
  RunFrames(2);
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(*downloads, 1);
}

TEST_F(TextureCacheTest, GivingUpALoadReleasesItsWaitersAndItCanBeAskedForAgain) {
  // Giving up after 0, 1 or 2 frames catches the load at different points on its way. Each round
  // has its own address, so no earlier round can have left it a finished image.
  for (const int framesBefore : {0, 1, 2}) {
    const RemoteUrl url = Remote(fmt::format("/{}", framesBefore));
    auto handler = textures().LoadTexture(url);
    const Task<> waiting = handler->loadTask();
    RunFrames(framesBefore);
    handler.reset();
    EXPECT_TRUE(waiting.done());
    RunFrames(framesBefore);
    EXPECT_TRUE(Loads(url));
  }
}

// The server's address begins with "https"; cutting five characters and putting "http" in front
// gives the plain scheme. The path contains "/http" as well, which must come through unchanged.
TEST_F(TextureCacheTest, ADownloadComesFromTheDeviceInTheNextRunUnlessItsFileIsSpoilt) {
  // Only the scheme may be upgraded.
  const RemoteUrl url("http" + server->address().substr(5) + "/http/a");
  ASSERT_TRUE(Loads(url));
  EXPECT_THAT(Registered(), ElementsAre(url.hashCode()));

  // Each pair damages the cache in one way and gives the downloads expected in the next run. A
  // reload also repairs the damage, so every case starts from a whole cache, and the last one
  // checks that this holds after the registry was lost.
  const std::pair<std::function<void()>, int> cases[] = {
      {[] {}, 0},
      {[&] { std::filesystem::remove(CacheFile(url)); }, 1},
      {[&] { platform::WriteFileAtomically(CacheFile(url), "junk"); }, 1},
      {[] { platform::WriteFileAtomically(CacheFile("registry.data"), "junk"); }, 1},
      {[] {}, 0},
  };
  for (const auto& [spoil, expectedDownloads] : cases) {
    spoil();
    Restart();
    *downloads = 0;
    EXPECT_TRUE(Loads(url));
    EXPECT_EQ(*downloads, expectedDownloads);
  }
}

TEST_F(TextureCacheTest, OnlyWhatWasWrittenIsRegisteredAndAFailedSaveHindersNoLaterOne) {
  EXPECT_FALSE(Loads(Remote("/missing")));
  {
    // The image is shown even though its file cannot be written, but it must stay out of the
    // registry. The block ends this failure before the next one is set up.
    const FailingWrite fullDisk(1, ".png");
    EXPECT_TRUE(Loads(Remote("/unwritten")));
  }
  // The registry write that follows "/a" fails. The one that follows "/b" writes the whole set, so
  // both hashes are there in the end.
  const FailingWrite fullDisk(1, "registry.data");
  EXPECT_TRUE(Loads(Remote("/a")));
  EXPECT_TRUE(Loads(Remote("/b")));

  EXPECT_TRUE(fullDisk.happened());
  EXPECT_THAT(Registered(),
              ::testing::UnorderedElementsAre(Remote("/a").hashCode(), Remote("/b").hashCode()));
}

TEST_F(TextureCacheTest, AnAddressFromTheServerNeverStandsForALocalFile) {
  const LocalUrl file = Png("private", Halves(kRed, kBlue));
  // The local image stays loaded under this very address, so the remote request must not be given
  // the texture that is already in memory either.
  const auto local = Loaded(textures().LoadTexture(file));
  EXPECT_TRUE(local->texture());
  EXPECT_FALSE(Loads(RemoteUrl(file.address())));
}

/// An atlas of 2 x 2 cells: the sprite sheet's, and three for thumbnails.
class AtlasTest : public ImageFilesTest {
 protected:
  AtlasTest() {
    // The thumbnail volume has to be set first, because the atlas is laid out for the volume it
    // finds.
    Framework::SetThumbnailRenderSpecifics(0.5f, 1);
    CreateAtlas(Texture::Create(Halves(kGreen, kBlue, 512)));
  }

  images::ThumbnailHandlerPtr Take(const std::string& name, Color color = kRed,
                                   bool untouched = false) {
    return thumbnails().LoadThumbnail(Png(name, Halves(color, color)), {0, 0}, {1, 1}, untouched);
  }
  // Cells are 512 pixels wide in an atlas of 1024, with a margin of 2 on each side. Cell (1, 0)
  // therefore runs from 514 to 1022 across, which is about 0.502 to 0.998.
  static Rect Cell(int column, int row) {
    const Vec2 corner(512 * column + 2, 512 * row + 2);
    return Rect::FromSize(corner / 1024.0f, Vec2(508 / 1024.0f));
  }
  static Color Shown(const images::ThumbnailHandlerPtr& handler, Vec2 at = Vec2(0.5f)) {
    return At(handler->texture(), handler->uv().At(at));
  }
};

TEST_F(AtlasTest, CellsAreReusedInARingThatSkipsTheCornerAndWhatIsHeld) {
  const auto a = Loaded(Take("a"));
  auto b = Loaded(Take("b"));
  const auto c = Loaded(Take("c"));
  EXPECT_EQ(a->uv(), Cell(1, 0));
  EXPECT_EQ(c->uv(), Cell(1, 1));

  b.reset();
  EXPECT_EQ(Take("b")->uv(), Cell(0, 1)) << "It is still in its cell, and needs no load";

  // After (1, 1) the ring comes round to (0, 0), which belongs to the sprite sheet, then to (1,
  // 0), which `a` holds, and stops at (0, 1), which is free since `b` was dropped.
  const auto d = Loaded(Take("d", kBlue));
  EXPECT_EQ(d->uv(), Cell(0, 1));
  EXPECT_TRUE(LooksLike(Shown(d), kBlue));
  EXPECT_TRUE(LooksLike(Shown(a), kRed));
  // This point is in the upper part of the sheet's own cell, which must still be green after four
  // thumbnails have been drawn beside it.
  EXPECT_TRUE(LooksLike(At(a->texture(), {0.25f, 0.45f}), kGreen));

  // With `a`, `c` and `d` held there is no cell left. The failure turns up as an unhandled error
  // in some later frame, so the frames run until one has been taken.
  b = Take("b");
  int errors = 0;
  RunUntil([&] { return (errors += TakeUnhandledErrors()) > 0; });
  EXPECT_FALSE(b->ready());
  EXPECT_TRUE(log.Contains(ThumbnailAtlasOverflowException().what()));
}

TEST_F(AtlasTest, AThumbnailShowsItsBandOnWhiteWithRoundCornersAndLineArtGainsContrast) {
  const Color grey{0.2f, 0.2f, 0.2f};
  EXPECT_TRUE(LooksLike(Shown(Loaded(Take("played", grey))), grey));
  EXPECT_TRUE(LooksLike(Shown(Loaded(Take("new", grey, true))), {0.11f, 0.11f, 0.11f}));

  const LocalUrl tall = Png("tall", Halves(kRed.WithAlpha(0), kBlue));
  // The band runs from 0.4 to 0.9 of the image's height, so its own 0.1 is 0.45 in the image,
  // still blue, and 0.35 is 0.575, where the image is transparent and white shows. At the top edge
  // the middle is opaque, but the corner is cut away.
  const auto band = Loaded(thumbnails().LoadThumbnail(tall, {0, 0.4f}, {1, 0.9f}, false));
  EXPECT_TRUE(LooksLike(Shown(band, {0.5f, 0.1f}), kBlue));
  EXPECT_TRUE(LooksLike(Shown(band, {0.5f, 0.35f}), kWhite));
  EXPECT_EQ(Shown(band, {0.5f, 0.995f}).a, 1);
  EXPECT_EQ(Shown(band, {0.01f, 0.99f}).a, 0);
}

TEST_F(AtlasTest, AThumbnailIsGivenUpWithoutAnImageAHandleOrAnAtlas) {
  EXPECT_FALSE(Loaded(thumbnails().LoadThumbnail(LocalUrl("/none"), {}, {1, 1}, false))->ready());

  const Task<> dropped = Take("dropped")->loadTask();
  EXPECT_TRUE(dropped.done());

  const auto placed = Loaded(Take("placed"));
  // It gets the first cell of the ring, so neither the missing image nor the dropped one has used
  // one up.
  EXPECT_EQ(placed->uv(), Cell(1, 0));
  // This load is still pending when the atlas goes. Its task must end all the same, or the wait
  // below would not return.
  const auto late = Take("late");
  const std::weak_ptr<Texture> texture = thumbnails().GetTexture();
  thumbnails().ClearAtlas();
  atlas().ReleaseTexture();
  EXPECT_FALSE(Loaded(late)->ready());
  EXPECT_FALSE(placed->ready());
  EXPECT_TRUE(texture.expired());
}

TEST_F(AtlasTest, AnImageThatAViewHoldsIsPlacedAtOnceAndStaysWithTheView) {
  const LocalUrl url = Png("a", Halves(kRed, kRed));
  auto view = Loaded(textures().LoadTexture(url));
  const auto thumbnail = Take("a");
  // Nothing is awaited here: the image is already in memory, so the thumbnail is drawn within the
  // call.
  EXPECT_TRUE(thumbnail->ready());
  // The thumbnail gives back its share of the image during these frames. The view's share must
  // keep the image alive, and once that goes too, nothing else may hold it.
  RunFrames(2);

  const std::weak_ptr<Texture> image = view->texture();
  EXPECT_FALSE(image.expired());
  view.reset();
  RunFrames(2);
  EXPECT_TRUE(image.expired());
}

TEST_F(AtlasTest, APictureShowsTheServersThumbnailAndAfterPlayTheNewestSavedOne) {
  const PicturePtr picture = FetchPicture();
  EXPECT_TRUE(Loaded(images::GetThumbnailHandler(*picture))->ready());

  PlayPicture(picture, 50);
  // Both rounds save to the same path. Blue in the second one shows that neither the atlas nor the
  // texture cache still serves the green image of the first.
  for (const Color work : {kGreen, kBlue}) {
    thumbnails().ClearAtlas();
    atlas().ReleaseTexture();
    Await(images::SaveRenderTexture(Texture::Create(Halves(work, work)),
                                    content::PictureResourcePathHelper::Thumbnail(picture->id)));
    atlas().CreateTexture();
    thumbnails().ReservePositionsInAtlas();
    picture->ValidateThumbnail(true);

    const auto handler = Loaded(images::GetThumbnailHandler(*picture));
    EXPECT_EQ(handler->uv(), Cell(1, 0));
    EXPECT_TRUE(LooksLike(Shown(handler), work));
  }
}

}  // namespace
}  // namespace tessaly::test
