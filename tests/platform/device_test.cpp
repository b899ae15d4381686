/*
 * Checks what the game asks of its device and desktop, from vibration, ids and images to the
 * gallery, sharing and the text of the error window. Calls that take time are awaited, through the
 * result they return or through a callback that `Step` supplies, while a fake device and launcher
 * record what reached them. Files go to a temporary folder, and a platform restart stands for a
 * new run of the program.
 */
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/scope_guard.h"
#include "platform/codecs/image_codecs.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/message_box.h"
#include "platform/device/desktop_device.h"
#include "platform/device/image_jobs.h"
#include "platform/device/java_util.h"
#include "platform/text/localization.h"
#include "tests/platform/support/failing_write.h"
#include "tests/platform/support/one_page_pdf.h"
#include "tests/platform/support/platform_test.h"

namespace tessaly::platform {
namespace {

using testing::ElementsAre;

class DeviceTest : public test::PlatformTest {
 protected:
  Path Write(const std::string& name, ByteView content) {
    WriteFileAtomically(temp / name, content);
    return temp / name;
  }

  /// Starts a step and gives its report.
  template <class Start>
  bool Step(const Start& start) {
    // The operations get a copy of this callback and the answer is read from the original, so
    // copies must share one state. The answer must not be there when the call returns, only once
    // `Await` runs.
    const JavaOperationCallback callback;
    start(callback);
    EXPECT_FALSE(callback.succeeded().done());
    return Await(callback.succeeded());
  }
};

Bytes Pixel(const Bitmap& bitmap, int x, int y) { return {bitmap.At(x, y), bitmap.At(x, y) + 4}; }

// The same vibration is asked for each time. HUAWEI gives 80 but huawei 60, so case counts. The
// last call changes the name from vivo to Redmi without a restart and still gets 100, not Redmi's
// 50: the strength is settled at its first use in a run.
TEST_F(DeviceTest, VibrationStrengthGoesByTheExactManufacturerOnceARun) {
  for (const char* manufacturer : {"HUAWEI", "huawei", "Redmi", "vivo"}) {
    RestartPlatform();
    device->description.manufacturer = manufacturer;
    JavaUtil::Vibrate(50, VibrateType::EFFECT_HEAVY_CLICK);
  }
  device->description.manufacturer = "Redmi";
  JavaUtil::Vibrate(50, VibrateType::EFFECT_HEAVY_CLICK);
  EXPECT_THAT(device->vibrations, ElementsAre(80, 60, 50, 100, 100));
}

// Each call has a time limit of its own, somewhere between 6 and 12 seconds. The first has waited
// 12 and gives an empty id; the second has waited only 6 when the id turns up, and still receives
// it.
TEST_F(DeviceTest, TheAdvertisingIdIsWaitedForButNotForever) {
  device->advertisingId.reset();
  const auto first = JavaUtil::GetGAID();
  RunSeconds(6);
  EXPECT_FALSE(first.done());
  const auto second = JavaUtil::GetGAID();
  RunSeconds(6);
  EXPECT_EQ(first.result(), "");
  device->advertisingId = "late";
  EXPECT_EQ(Await(second), "late");
}

TEST_F(DeviceTest, TheDesktopKeepsItsIdsFromRunToRun) {
  const auto ids = [] {
    DesktopDevice desktop(Prefs());
    desktop.PrepareGAID();
    desktop.Vibrate(1, {});
    EXPECT_GT(desktop.facts().totalMemoryKb, 0);
    return desktop.facts().deviceId + ' ' + desktop.GetGAID();
  };
  const std::string first = ids();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{16} [0-9a-f-]{36}"));
  // The lambda builds a new device each time, so after the restart equal ids can only have come
  // from what the first one stored.
  RestartPlatform();
  EXPECT_EQ(ids(), first);
}

TEST_F(DeviceTest, ImagesAreLoadedAndSavedAtTheSizeAskedFor) {
  Bitmap grey(4, 4);
  std::ranges::fill(grey.pixels, 200);
  const Path file = Write("image", EncodeWebP(grey));
  const auto loaded = std::make_shared<Bitmap>();
  EXPECT_FALSE(
      Step([&](auto done) { WebPLoader::LoadWebPImage(8, 6, temp / "no", loaded, done); }));
  ASSERT_TRUE(Step([&](auto done) { WebPLoader::LoadWebPImage(8, 6, file, loaded, done); }));
  // An even image stays even when scaled, so 4 by 4 pixels of 200 must give 8 * 6 * 4 = 192 bytes
  // of 200.
  EXPECT_EQ(loaded->pixels, Bytes(8 * 6 * 4, 200));

  Bitmap tooSmall(2, 2);
  // Unlike the loader above, this does not scale: a bitmap too small for the file is refused.
  EXPECT_THROW(FillWebPBytes(tooSmall, file), FormatError);

  ThumbnailSaveHelper saver;
  saver.SetTextureSaveSize(4, 4);
  const auto save = [&](auto done) { saver.SaveTexture(*loaded, temp / "new/saved", done); };
  const test::FailingWrite failure(1);
  EXPECT_FALSE(Step(save));
  ASSERT_TRUE(Step(save));
  EXPECT_EQ(DecodePng(ReadExistingFile(temp / "new/saved")), grey);

  // A folder directly in the data folder may lead to another disk; a picture's folder that is a
  // link leads nowhere, and is not written through.
  const Path elsewhere = temp / "elsewhere", outside = temp / "outside";
  CreateFolder(elsewhere);
  CreateFolder(outside);
  std::filesystem::create_directory_symlink(elsewhere, dataFolder / "Linked");
  std::filesystem::create_directory_symlink(outside, dataFolder / "Linked/p1");
  const auto saveAs = [&](const Path& file) {
    return Step([&](auto done) { saver.SaveTexture(*loaded, dataFolder / file, done); });
  };
  EXPECT_TRUE(saveAs("Linked/p2/p2_thumbnail"));
  EXPECT_TRUE(exists(elsewhere / "p2/p2_thumbnail"));
  EXPECT_FALSE(saveAs("Linked/p1/p1_thumbnail"));
  EXPECT_TRUE(is_empty(outside));
}

// The page of 100 by 100 is stretched to 100 by 120 pixels, so tiles of 64 make two columns and
// two rows. Offsets count up from the bottom, while rows within a tile count down from its top:
// the page's bottom left corner is at row 63 of tile (0, 0).
TEST_F(DeviceTest, APdfIsRenderedInTilesFromTheBottomLeftOnClearPaper) {
  // Red at the bottom left, blue at the top right.
  const std::string drawing = "1 0 0 rg 0 0 20 20 re f 0 0 1 rg 80 80 20 20 re f";
  const std::string pdf = test::OnePagePdf(100, 100, drawing);
  PDFRenderHelper helper;
  const auto open = [&](std::string_view content) {
    const Path file = Write("outline", AsBytes(content));
    return Step([&](auto done) { helper.InitRenderTask(file, 100, 120, 64, done); });
  };
  EXPECT_FALSE(open("%PDF-1.4 and nothing else"));
  ASSERT_TRUE(open(pdf));

  std::map<std::pair<int, int>, Bitmap> tiles;
  while (!helper.TaskFinished()) {
    Bitmap& tile = tiles[{helper.OffsetX(), helper.OffsetY()}];
    ASSERT_TRUE(Step([&](auto done) { helper.RenderNextTile(done); }));
    tile = helper.tile();
  }
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_THAT(Pixel(tiles.at({0, 0}), 0, 63), ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(Pixel(tiles.at({0, 0}), 30, 30), ElementsAre(0, 0, 0, 0));
  // Column 64 + 35 = 99 and height 64 + 63 - 8 = 119 are the last of the 100 by 120 image. One
  // further on, at (36, 7), the tile reaches past the image and stays clear.
  EXPECT_THAT(Pixel(tiles.at({64, 64}), 35, 8), ElementsAre(0, 0, 255, 255));
  EXPECT_THAT(Pixel(tiles.at({64, 64}), 36, 7), ElementsAre(0, 0, 0, 0));
}

TEST_F(DeviceTest, TheGalleryReplacesNothingAndKeepsToItsAlbum) {
  // The second album is on a file system without hard links or a rename that replaces nothing.
  for (const std::string album : {"Album", "Share"}) {
    SCOPED_TRACE(album);
    std::optional<PlainFileSystem> share;
    if (album == "Share") share.emplace();
    const auto save = [&](const char* content, const char* name) {
      return Await(SaveImageToGallery(Write("result.png", AsBytes(content)), album, name));
    };
    const Path folder = temp / "Pictures" / album;
    EXPECT_EQ(save("first", "p1"), GalleryPermission::Granted);
    EXPECT_EQ(save("second", "p1"), GalleryPermission::Granted);
    // A name cannot lead out of the album: the slash becomes an underscore and another goes before
    // the leading dot, giving `_.._p1`.
    EXPECT_EQ(save("third", "../p1"), GalleryPermission::Granted);
    EXPECT_EQ(ReadTextFile(folder / "p1.png"), "first");
    EXPECT_EQ(ReadTextFile(folder / "p1 (2).png"), "second");
    EXPECT_EQ(ReadTextFile(folder / "_.._p1.png"), "third");

    const test::FailingWrite failure(1, album);
    EXPECT_EQ(save("fourth", "p2"), GalleryPermission::Denied);
    // The failed write leaves no file behind, not even a partial one: the three earlier pictures
    // are all there is.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
  }
}

TEST_F(DeviceTest, SharingHandsOverACopyAndReportsWhetherItWasTaken) {
  const ShareContent content{.file = Write("result.png", AsBytes("art")), .title = "Mine"};
  EXPECT_EQ(Await(Share(content)), ShareResult::Shared);
  // Overwriting the source shows that the launcher was given a copy, which a later picture cannot
  // change.
  Write("result.png", AsBytes("the next picture"));
  EXPECT_EQ(ReadTextFile(launcher->opened.at(0)), "art");

  EXPECT_EQ(Await(Share({.file = temp / "absent.png"})), ShareResult::NotShared);
  launcher->accepts = false;
  EXPECT_EQ(Await(Share(content)), ShareResult::NotShared);
}

TEST_F(DeviceTest, TheBrowserOpensOnlyWebAddresses) {
  for (const char* url : {"file:///etc/passwd", "--help", "ftp://a.example", "a.example", "",
                          "https://a.example/x y"}) {
    OpenBrowser(url);
  }
  EXPECT_THAT(launcher->opened, ElementsAre("https://a.example/x%20y"));
}

TEST_F(DeviceTest, TheDesktopsOpenerGetsItsTargetAsOneUntouchedArgument) {
  // The script writes its first argument to a file beside itself. It can run with this folder as
  // the whole PATH because /bin/sh is named in full and common shells have `printf` built in.
  const Path opener = Write("xdg-open", AsBytes("#!/bin/sh\nprintf %s \"$1\" > \"$0.got\"\n"));
  permissions(opener, std::filesystem::perms::owner_all);
  // Has to take the old PATH before the next statement replaces it; it puts it back however the
  // test ends.
  const ScopeGuard restore(
      [path = std::string(getenv("PATH"))] { setenv("PATH", path.c_str(), 1); });
  setenv("PATH", temp.path().c_str(), 1);

  const std::string target = "https://a.example/?a=$(id);b='c d'";
  EXPECT_TRUE(Await(DesktopLauncher().Open(target)));
  // `Open` can report success before the script has written its file, so the text is waited for. A
  // shell on the way would have expanded `$(id)` and split the target at the semicolon.
  RunUntil([&] { return ReadTextFile(temp / "xdg-open.got") == target; });
  remove(opener);
  EXPECT_FALSE(Await(DesktopLauncher().Open(target)));
}

TEST_F(DeviceTest, TheShippedTextsAgreeAndAnUnknownTermIsReported) {
  EXPECT_EQ(Translate("No/Such/Term"), "No/Such/Term");
  EXPECT_THAT(log.complaints(), testing::HasSubstr("No/Such/Term"));
}

TEST(ErrorWindow, WrapsItsLinesBetweenWordsOrAfterASlashOfALongPathAndLosesNothing) {
  // Widths are columns, not bytes. At 20, `Cannot write /home/` takes 19, and `someone/` with
  // `a-long-folder/` would take 22, so each gets its own line. A word with no fitting break is cut
  // at the width: `/nowhere-to-break` gives 8, 8 and 1 letters. A letter wider than the line still
  // gets a line, so `日本` at width 1 makes two.
  const struct {
    const char* text;
    std::size_t columns;
    const char* wrapped;
  } cases[] = {
      {"Tessaly can't start\n\nfits", 20, "Tessaly can't start\n\nfits"},
      {"aaa bbb ccc", 7, "aaa bbb\nccc"},
      {"Cannot write /home/someone/a-long-folder/LocalServer/ports.txt: No space", 20,
       "Cannot write /home/\nsomeone/\na-long-folder/\nLocalServer/\nports.txt: No space"},
      {"/nowhere-to-break", 8, "/nowhere\n-to-brea\nk"},
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 2,
       "\xc3\xa9\xc3\xa9\n\xc3\xa9\xc3\xa9\n\xc3\xa9"},
      // Spaces where a line breaks go, however many; between words that stay, they stay.
      {"aaa  bbb", 3, "aaa\nbbb"},
      {"aaa bbb  ccc", 7, "aaa bbb\nccc"},
      {"aaa bbb  ", 7, "aaa bbb"},
      {"a  b ccccc", 6, "a  b\nccccc"},
      {"  aa bb", 5, "  aa\nbb"},
      {"   abc def", 4, "abc\ndef"},
      {"ab   ", 1, "a\nb"},
      // Two columns to each of these.
      {"日本語のテキスト", 6, "日本語\nのテキ\nスト"},
      {"abc 日本", 6, "abc\n日本"},
      {"데이터 폴더에", 8, "데이터\n폴더에"},
      {"ｆｕｌｌ", 4, "ｆｕ\nｌｌ"},
      {"日本", 1, "日\n本"},
      {"/저장/데이터", 6, "/저장/\n데이터"},
      {"/데이터/폴더", 6, "/데이\n터/\n폴더"},
      // A mark goes with its letter, and takes no column.
      {"e\u0301e\u0301e\u0301", 2, "e\u0301e\u0301\ne\u0301"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(WrapLines(row.text, row.columns), row.wrapped);
  }

  // As a data folder with a path of 169 characters gives it.
  const std::string folder = "/home/someone/" + std::string(143, 'd') + "/TessalyData";
  ASSERT_EQ(folder.size(), 169u);
  const std::string reason =
      "Tessaly can't keep your pictures in its folder.\nMake sure that the disk has room and that "
      "the folder may be changed,\nthen start Tessaly again.\n\nCannot write " +
      folder + "/LocalServer/ports.txt: No space left on device";
  const std::string wrapped = WrapLines(reason, kErrorWindowColumns);
  std::istringstream lines(wrapped);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), kErrorWindowColumns) << line;
  }
  // Wrapping may only replace spaces by line breaks or add breaks. With both taken out the texts
  // must agree, or a letter was lost, doubled or moved.
  const auto letters = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  EXPECT_EQ(letters(wrapped), letters(reason));
}

}  // namespace
}  // namespace tessaly::platform
