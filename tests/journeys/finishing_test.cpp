/*
 * Follows a picture from its last fill through the finish screen, the replay, the save to the
 * gallery and the restart, and checks what reaches the disk on the way. The helpers of the fixture
 * press the buttons of that screen and wait for the event that ends each step, so they must be
 * called while the screen they act on is up. Results are read from three places: the player's
 * record, the pixels of screenshots and saved images, and the files themselves. Several tests make
 * writes fail or kill a writing process, then launch again to see what has lasted.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "content/player/play_record_codec.h"
#include "content/player/player_model.h"
#include "frame/events/events.h"
#include "frame/framework.h"
#include "gameplay/finish/level_clear_picture_frame.h"
#include "platform/codecs/image_codecs.h"
#include "sample/packages/package.h"
#include "sample/sample_server.h"
#include "shell/popups/popup_manager.h"
#include "tests/gameplay/support/spots.h"
#include "tests/journeys/support/journey.h"
#include "tools/playtest/full_disk.h"

namespace tessaly::test {
namespace {

const std::string kStarter(sample::kStarterPictureId);

class Finishing : public Journey {
 protected:
  void Open() { PlayUntil<PicturePrepareFinished>("tap Picture-" + kStarter); }
  void PaintToTheEnd() { PlayUntil<PictureFinished>("paint all"); }
  void Continue() { PlayUntil<State_BackToMenu>("tap LevelClearContinue"); }
  /// `meanwhile` is played as the loading screen comes in.
  void Restart(const std::string& meanwhile = {}) {
    Play("tap LevelClearRestart\nwait 0.5");
    PlayUntil<PicturePrepareFinished>("tap RestartConfirm\nwait 0.1\n" + meanwhile);
  }

  /// `name` is what the album is expected to call it.
  Bitmap Save(const std::string& name) {
    // The gallery keeps earlier saves, so a second save of the same picture has to be looked for
    // under the name with " (2)".
    Play("tap LevelClearSave\nuntil PictureSaved\nwait 0.5");
    EXPECT_TRUE(ShowsText("Saved to your gallery."));
    return platform::DecodePng(platform::ReadExistingFile(picturesDir() / "Tessaly" / name));
  }

  static content::PicturePlayRecord& record() {
    return *Framework::Model<content::PlayerModel>().GetPictureData(kStarter)->progressData;
  }
  // Empty when no popup is open, so EXPECT_FALSE(topPopup()) checks that every popup has closed.
  static std::optional<PopupType> topPopup() {
    const shell::PopupBase* top = Framework::Service<shell::PopupManager>().top();
    return top ? std::optional(top->popupType()) : std::nullopt;
  }
  static bool Replaying() {
    return Driver::FindVisible("SquareFrame")->Get<gameplay::LevelClearPictureFrame>()->isPlaying();
  }
};

TEST_F(Finishing, APictureIsFinishedReplayedSavedFreedOfItsWatermarkAndRestarted) {
  LaunchToLibrary();
  Open();
  Play("paint 5\ntap Hint\nuntil UseAutoFind\nwait 2\npaint 1\nwait 1");
  Play("tap Bucket\nuntil UseAutoFill\nwait 9");
  // The two paint commands account for 5 + 1 = 6 of these fills. The other ten come from the
  // tools.
  EXPECT_EQ(record().playback.size(), 16);
  Play("paint all\nuntil PictureFinished");
  EXPECT_EQ(record().progress, 100);

  // Taken while the record is complete, because the restart further down empties its playback.
  const std::vector<Spot> spots = SpotsOf(record());
  const auto onScreen = [](const Bitmap& shot, const Spot& spot) {
    return PixelAt(shot, Driver::FindVisible("FinishedPicture")->worldRect().At(spot.place));
  };
  RunUntil(Replaying);
  Play("wait 0.3");
  // The last spot shows how far the replay has come: soon after the start it must still lack its
  // colour, and six seconds later it must have it.
  EXPECT_FALSE(LooksLike(onScreen(Driver::Screenshot(), spots.back()), spots.back().color));
  Play("wait 6");
  EXPECT_TRUE(LooksLike(onScreen(Driver::Screenshot(), spots.back()), spots.back().color));
  const Bitmap stamped = Save(kStarter + ".png");

  Play("tap RemoveWatermark\nwait 0.5\ntap WatermarkConfirm\nwait 5");
  EXPECT_EQ(game().Fired<RewardedAdShown>().back().source, "watermark");
  EXPECT_FALSE(Shows("RemoveWatermark"));
  const Bitmap clean = Save(kStarter + " (2).png");
  ASSERT_GT(spots.size(), 20);
  for (const Spot& spot : spots) {
    // A spot's place is a fraction of the picture, so multiplying by 2048 gives the pixel in the
    // saved image: 0.5 becomes 1024.
    EXPECT_TRUE(LooksLike(PixelAt(clean, spot.place * 2048.0f), spot.color));
  }
  // The first had the same pixels, but for the stamp in its top 174 rows.
  const auto firstDifference = std::ranges::mismatch(stamped.pixels, clean.pixels).in1;
  // Both sides count pixels from the start of the image, and 174 rows of 2048 are 356,352. Two
  // equal images would fail here, as the mismatch would then be at the very end.
  EXPECT_LT(firstDifference - stamped.pixels.begin(), stamped.At(0, 174) - stamped.At(0, 0));
  EXPECT_TRUE(std::equal(stamped.At(0, 174), stamped.At(2047, 2047), clean.At(0, 174)));

  Restart();
  EXPECT_FALSE(Shows("LevelClear"));
  EXPECT_TRUE(ShowsText("0%"));
  EXPECT_THAT(record().playback, testing::IsEmpty());
  PaintToTheEnd();
  // Once the watermark has been removed, a restart and a second finish do not bring its button
  // back.
  EXPECT_FALSE(Shows("RemoveWatermark"));
}

TEST_F(Finishing, AFinishedPictureOpensFromItsCardAfterARestartOfTheGame) {
  LaunchToLibrary();
  Open();
  PaintToTheEnd();
  LaunchToLibrary();

  Play("tap Picture-" + kStarter + "\nwait 0.2");
  RunUntil(Replaying);
  Play("wait 1");
  Save(kStarter + ".png");
  Play("back\nwait 0.5");
  EXPECT_FALSE(topPopup());
  EXPECT_TRUE(Shows("Picture-" + kStarter));
}

TEST_F(Finishing, APictureThatAnOlderReleaseLeftWithAPdfOutlineIsPlayedReplayedAndSaved) {
  LaunchToLibrary();
  const std::string package =
      MakePackage(sample::Picture::Find(kStarter).value(), sample::PackageVersion::PdfOutline,
                  game().localServer()->packageSalt());
  // Every package that the server hands out from here on is the old one, whatever its path asks
  // for.
  game().localServer()->Intercept(
      [package](const sample::Request& request, sample::Answer& answer) {
        if (request.path.ends_with(".zip")) answer.body = package;
      });
  auto& player = Framework::Model<content::PlayerModel>();
  // Builds the record directly, without opening the picture, so that it can be marked as version 1
  // and saved before the next launch reads it. The task advances with the game's frames, hence the
  // RunUntil.
  const Task<PlayRecordPtr> unpacked = player.BuildPlayRecord(player.GetPictureData(kStarter));
  RunUntil([&] { return unpacked.done(); });
  unpacked.result()->data()->localZipVersion = 1;
  player.SavePlayRecord(unpacked.result(), /*updateGallery=*/true).Detach();

  LaunchToLibrary();
  Open();
  // Without this check the test could pass on a record in the new format and prove nothing about
  // the old one.
  ASSERT_FALSE(record().data()->localZipisV2());
  Play("paint 30\npinch 375 600 3");
  PaintToTheEnd();
  // The screenshot is to show the finished picture itself, so the replay must have ended and the
  // outline must have taken the place of the still.
  RunUntil([] { return Shows("Outline") && !Shows("Still") && !Replaying(); });
  Play("wait 2");
  const Bitmap screen = Driver::Screenshot();
  const Rect frame = Driver::FindVisible("FinishedPicture")->worldRect();
  const Bitmap saved = Save(kStarter + ".png");
  for (const Spot& spot : SpotsOf(record())) {
    // Places count upwards from the bottom. The tenth left out is about 204 of the 2048 rows,
    // which covers the 174 of the stamp.
    if (spot.place.y > 0.9f) continue;  // The watermark is up there.
    EXPECT_TRUE(LooksLike(PixelAt(screen, frame.At(spot.place)), spot.color));
    EXPECT_TRUE(LooksLike(PixelAt(saved, spot.place * 2048.0f), spot.color));
  }
}

TEST_F(Finishing, APictureFinishedWhileEverySaveFailsStillGetsItsFinishScreen) {
  LaunchToLibrary();
  // Saves fail for as long as this object lives, here until the end of the test, so it needs a
  // name to keep it alive.
  const auto fullDisk = playtest::FullDiskForSaves();
  Open();
  PaintToTheEnd();
  EXPECT_EQ(topPopup(), PopupType::GameFinish);
  // The event carries the finished progress from memory, so the finish screen does not depend on a
  // successful save.
  EXPECT_EQ(game().Fired<PictureFinished>().back().levelInfo->progressData->progress, 100);
  RunUntil(Replaying);
  EXPECT_TRUE(Shows("LevelClearContinue"));
  EXPECT_EQ(game().TakeUnhandledErrors(), 0);

  Continue();
  EXPECT_FALSE(topPopup());
  EXPECT_TRUE(log.Contains("No space left on device"));
  // Its card knows it as finished for the rest of the run.
  Play("tap Picture-" + kStarter + "\nwait 1");
  EXPECT_EQ(topPopup(), PopupType::GameFinish);
}

TEST_F(Finishing, AGallerySaveKilledAtAnyStepLeavesNothingOfItInTheAlbumAfterTheNextStart) {
  using Files = std::map<std::string, std::string>;
  const std::filesystem::path album = picturesDir() / "Tessaly";
  const std::string first = kStarter + ".png", second = kStarter + " (2).png";
  const std::string image(100'000, 'p');
  const Files before = {{first, "the first save"}};
  Files after = before;
  after[second] = image;

  // Where the album's file system has neither links nor rename flags, as on exFAT through FUSE.
  int killedWithTheNameClaimed = 0;
  // Each round kills the save one write later. If the save took three writes, rounds 1 to 3 would
  // die and round 4 would run to its end, which ends the loop.
  for (int k = 1, finished = false; !finished; ++k) {
    SCOPED_TRACE(fmt::format("killed at the write {}", k));
    Quit();
    std::filesystem::remove_all(album);
    platform::CreateFolder(album);
    platform::WriteFileAtomically(album / first, "the first save");
    // The save runs in a child process, so that the kill takes only the child and leaves the test
    // running. The game has quit before the fork and is not running in either process.
    const pid_t child = fork();
    if (child == 0) {
      const platform::PlainFileSystem exfat;
      int seen = 0;
      const platform::WriteInterceptor kill([&](const std::filesystem::path&) {
        // SIGKILL cannot be caught, so no destructor or handler of the child gets to tidy up, just
        // as in a sudden loss of the process.
        if (++seen == k) std::raise(SIGKILL);
      });
      (void)platform::WriteNewFile(album / second, platform::AsBytes(image));
      // Leaves without the destructors and exit handlers inherited from the test program, which
      // belong to the parent.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    finished = WIFEXITED(status);
    // An existing file of no bytes means that the save had taken its name but not yet put the
    // image there. The check after the loop makes sure that at least one round was killed in that
    // state.
    killedWithTheNameClaimed += exists(album / second) && file_size(album / second) == 0;

    LaunchToLibrary();
    // The next start has to clear up by itself, perhaps some frames after the library shows. Just
    // two outcomes will do: the album as it was, or with the whole second image. An empty, partial
    // or temporary file keeps this waiting.
    RunUntil([&] {
      const Files found = Contents(album);
      return found == before || found == after;
    });
    if (finished) EXPECT_EQ(Contents(album), after);
  }
  EXPECT_GT(killedWithTheNameClaimed, 0);
}

TEST_F(Finishing, APictureFinishedOnAFullOrReadOnlyDiskStaysFinishedOnceThereIsRoom) {
  const std::filesystem::path file = options.dataDir / "Save" / (kStarter + ".data");
  // Reads the progress from the file and not from the running game. It gives -2, which is no real
  // progress, when there is no file to read.
  const auto storedProgress = [&] {
    const auto bytes = platform::ReadFile(file);
    return bytes ? content::DecodePlayRecord(*bytes)->progressData->progress : -2;
  };
  for (const std::errc reason : {std::errc::no_space_on_device, std::errc::read_only_file_system}) {
    for (const bool quitsAtOnce : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", std::make_error_code(reason).message(),
                               quitsAtOnce ? "quitting as room comes" : "playing on"));
      // A new player each time: the offers that follow a third finish stay away.
      Quit();
      std::filesystem::remove_all(options.dataDir);
      LaunchToLibrary();
      Open();
      Play("paint 3\nwait 2");
      ASSERT_EQ(storedProgress(), record().progress);
      {
        // The disk refuses saves until the end of this block. Leaving the block is what makes room
        // again.
        const auto fullDisk = playtest::FullDiskForSaves(std::make_error_code(reason));
        PaintToTheEnd();
        Continue();
        Play("wait 3");
        EXPECT_LT(storedProgress(), 100);
      }
      // The player saves nothing more.
      if (!quitsAtOnce) RunUntil([&] { return storedProgress() == 100; });
      // When quitting at once, nothing has waited for the save after room came back, so the
      // finished state has to get to the disk around this change of runs.
      LaunchToLibrary();
      EXPECT_EQ(record().progress, 100);
      Play("tap Picture-" + kStarter + "\nwait 1");
      EXPECT_EQ(topPopup(), PopupType::GameFinish);
    }
  }
}

TEST_F(Finishing, ThePremiumOfferFollowsTheThirdPictureAndTheRatingPromptTheFourth) {
  // The gift would interrupt the fourth picture.
  LaunchToLibrary(R"({"standIns": {"remoteConfig": {"gift_box_trigger": "{\"open\": 0}"}}})");
  Open();
  PaintToTheEnd();
  // Continuing while the restart's loading screen comes in must not undo the restart.
  Restart("tap LevelClearContinue");
  PaintToTheEnd();
  Restart();
  // Two finishes so far, each followed by a restart, have brought no offer.
  EXPECT_FALSE(topPopup());

  PaintToTheEnd();
  EXPECT_EQ(topPopup(), PopupType::GameFinish);
  // The finish screen comes first even at the third finish. The offer appears when the player
  // continues from it.
  Continue();
  EXPECT_EQ(topPopup(), PopupType::Subscribe);
  Play("back\nwait 1\ntap Picture-" + kStarter + "\nwait 1");
  Restart();
  EXPECT_FALSE(Shows("RatingPrompt"));

  // The rating prompt is ahead of the restart prompt in the queue, and leaves the screen open.
  PaintToTheEnd();
  Play("tap LevelClearRestart\nwait 0.5\ntap RatingStar4\nwait 3");
  EXPECT_EQ(topPopup(), PopupType::GameFinish);
  Play("tap RestartCancel\nwait 0.5");
  Continue();
  EXPECT_FALSE(topPopup());
  EXPECT_TRUE(Shows("Picture-" + kStarter));
}

}  // namespace
}  // namespace tessaly::test
